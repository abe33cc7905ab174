#include "platform/toolkit/GTweener.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GPath.h"

namespace plat::toolkit {

GTweener& GTweener::SetTarget(const std::shared_ptr<GObject>& target, TweenProperty property) {
    target_ = target;
    hasTarget_ = target != nullptr;
    property_ = property;
    return *this;
}

GObject* GTweener::target() const { return target_.lock().get(); }

float GTweener::normalizedTime() const {
    if (duration_ <= 0) return ended_ ? 1.0f : 0.0f;
    return std::clamp((elapsed_ - delay_) / duration_, 0.0f, 1.0f);
}

void GTweener::Kill(bool complete) {
    if (ended_) return;
    ended_ = true;
    killed_ = true;
    if (complete) {
        value_ = end_;
        ApplyValue();
        if (onComplete_) plat::engine::GuardCallback([&] { onComplete_(*this); });
    }
}

void GTweener::Advance(float dt) {
    if (ended_) return;
    if (hasTarget_ && target_.expired()) {
        ended_ = true;  // the target is gone: nothing to apply, nothing to report
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return;
    const float t = duration_ > 0 ? std::min((elapsed_ - delay_) / duration_, 1.0f) : 1.0f;
    const float k = Ease(ease_, t);
    for (std::size_t i = 0; i < value_.size(); ++i) value_[i] = start_[i] + (end_[i] - start_[i]) * k;
    ApplyValue();
    if (onUpdate_) plat::engine::GuardCallback([&] { onUpdate_(*this); });
    if (t >= 1.0f && !ended_) {
        ended_ = true;
        if (onComplete_) plat::engine::GuardCallback([&] { onComplete_(*this); });
    }
}

void GTweener::ApplyValue() {
    auto target = target_.lock();
    if (!target || target->isDisposed()) return;
    if (path_) {
        const Vec2 p = path_->PointAt(value_[0]);
        target->SetXY(p.x, p.y);
        return;
    }
    switch (property_) {
        case TweenProperty::None: break;
        case TweenProperty::X: target->SetX(value_[0]); break;
        case TweenProperty::Y: target->SetY(value_[0]); break;
        case TweenProperty::XY: target->SetXY(value_[0], value_[1]); break;
        case TweenProperty::Size: target->SetSize(value_[0], value_[1]); break;
        case TweenProperty::Alpha: target->SetAlpha(value_[0]); break;
        case TweenProperty::Scale: target->SetScale(value_[0], value_[1]); break;
        case TweenProperty::Rotation: target->SetRotation(value_[0]); break;
    }
}

}  // namespace plat::toolkit
