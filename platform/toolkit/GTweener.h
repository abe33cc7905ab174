#pragma once
// One running tween of the toolkit: a value of up to four floats from a start to an end over a duration,
// eased, optionally applied to a property of a UI object. Created through GTween; it runs on the tween
// engine (plat::tween), which advances it once per frame and, with the object as its target, ends it
// silently when the object is disposed.
#include <array>
#include <functional>
#include <memory>

#include "platform/toolkit/EaseType.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"

namespace plat::toolkit {

class GObject;
class GPath;

enum class TweenProperty { None, X, Y, XY, Size, Alpha, Scale, Rotation };

class GTweener : public std::enable_shared_from_this<GTweener> {
public:
    using Callback = std::function<void(GTweener&)>;

    GTweener& SetEase(EaseType ease) { ease_ = ease; return *this; }
    GTweener& SetDelay(float seconds);
    GTweener& SetTarget(const std::shared_ptr<GObject>& target, TweenProperty property = TweenProperty::None);
    GTweener& SetPath(std::shared_ptr<GPath> path) { path_ = std::move(path); return *this; }
    GTweener& OnUpdate(Callback callback) { onUpdate_ = std::move(callback); return *this; }
    GTweener& OnComplete(Callback callback) { onComplete_ = std::move(callback); return *this; }
    // Any value the caller wants to find the tween by (GTween::KillByKey).
    GTweener& SetKey(const void* key) { key_ = key; return *this; }

    const std::array<float, 4>& value() const { return value_; }
    float floatValue() const { return value_[0]; }
    engine::Vector2 vecValue() const { return {value_[0], value_[1]}; }
    float normalizedTime() const { return progress_; }
    bool completed() const { return ended_; }
    GObject* target() const;
    const void* key() const { return key_; }
    bool active() const;

    // Ends the tween; with complete, its end value is applied and its completion callback runs.
    void Kill(bool complete = false);

private:
    friend class GTween;
    void Start(float duration);
    void Apply(float progress);
    void Finish();

    std::array<float, 4> start_{};
    std::array<float, 4> end_{};
    std::array<float, 4> value_{};
    float progress_ = 0;
    EaseType ease_ = EaseType::QuadOut;
    TweenProperty property_ = TweenProperty::None;
    std::weak_ptr<GObject> target_;
    bool hasTarget_ = false;
    std::shared_ptr<GPath> path_;
    Callback onUpdate_;
    Callback onComplete_;
    const void* key_ = nullptr;
    bool ended_ = false;
    plat::tween::Tween handle_;
};

}  // namespace plat::toolkit
