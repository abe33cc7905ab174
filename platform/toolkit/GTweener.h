#pragma once
// One running tween of the toolkit: a value of up to four floats from a start to an end over a duration,
// eased, optionally applied to a property of a UI object. Created through GTween; advanced once per frame.
#include <array>
#include <functional>
#include <memory>

#include "platform/toolkit/EaseType.h"
#include "platform/toolkit/Vec2.h"

namespace plat::toolkit {

class GObject;
class GPath;

enum class TweenProperty { None, X, Y, XY, Size, Alpha, Scale, Rotation };

class GTweener {
public:
    using Callback = std::function<void(GTweener&)>;

    GTweener& SetEase(EaseType ease) { ease_ = ease; return *this; }
    GTweener& SetDelay(float seconds) { delay_ = seconds; return *this; }
    GTweener& SetTarget(const std::shared_ptr<GObject>& target, TweenProperty property = TweenProperty::None);
    GTweener& SetPath(std::shared_ptr<GPath> path) { path_ = std::move(path); return *this; }
    GTweener& OnUpdate(Callback callback) { onUpdate_ = std::move(callback); return *this; }
    GTweener& OnComplete(Callback callback) { onComplete_ = std::move(callback); return *this; }
    // Any value the caller wants to find the tween by (GTween::Kill by key).
    GTweener& SetKey(const void* key) { key_ = key; return *this; }

    const std::array<float, 4>& value() const { return value_; }
    float floatValue() const { return value_[0]; }
    Vec2 vecValue() const { return {value_[0], value_[1]}; }
    float normalizedTime() const;
    bool completed() const { return ended_; }
    GObject* target() const;
    const void* key() const { return key_; }

    // Ends the tween; with complete, its end value is applied and its completion callback runs.
    void Kill(bool complete = false);

private:
    friend class GTween;
    void Advance(float dt);
    void ApplyValue();

    std::array<float, 4> start_{};
    std::array<float, 4> end_{};
    std::array<float, 4> value_{};
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    EaseType ease_ = EaseType::QuadOut;
    TweenProperty property_ = TweenProperty::None;
    std::weak_ptr<GObject> target_;
    bool hasTarget_ = false;
    std::shared_ptr<GPath> path_;
    Callback onUpdate_;
    Callback onComplete_;
    const void* key_ = nullptr;
    bool ended_ = false;
    bool killed_ = false;
};

}  // namespace plat::toolkit
