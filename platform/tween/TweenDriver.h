#pragma once
// What a tween animates, behind one small interface so the manager can advance tweens of every value type
// in one list: Capture reads the start value when the tween starts, Apply writes the value at an eased
// progress.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/tween/TweenValue.h"

namespace plat::tween {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Capture() = 0;
    virtual void Apply(float progress) = 0;
};

// A value reached through a getter and a setter. Without a getter the start value is fixed up front.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(const T&)> setter, std::optional<T> from, T to)
        : getter_(std::move(getter)), setter_(std::move(setter)), from_(std::move(from)), to_(std::move(to)) {}

    void Capture() override {
        if (getter_) from_ = getter_();
    }
    void Apply(float progress) override {
        if (!from_) from_ = to_;
        setter_(TweenValue<T>::Lerp(*from_, to_, progress));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    std::optional<T> from_;
    T to_;
};

}  // namespace plat::tween
