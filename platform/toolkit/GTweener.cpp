/*
 * Turns the engine's linear progress into an eased four-float value, writes it to the target and
 * then calls the update callback. Start connects the engine tween to Apply and Finish, which read
 * the easing, target, path and callbacks as they run, so these can be set after Start. Both return
 * early once ended_ is set.
 */
#include "platform/toolkit/GTweener.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GPath.h"
#include "platform/tween/TweenManager.h"

namespace plat::toolkit {

void GTweener::Start(float duration) {
    // The engine tween runs a linear progress from 0 to 1; this object eases it and maps it to values, so
    // the toolkit's easing names and its four-float values stay as they are.
    std::weak_ptr<GTweener> weak = weak_from_this();
    // The update callback's strong reference keeps this object alive for as long as the engine
    // holds that callback.
    const std::shared_ptr<GTweener> self = shared_from_this();
    handle_ = plat::tween::TweenManager::FromTo([self](float p) { self->Apply(p); }, 0.0f, 1.0f, duration)
                  .SetEase(plat::tween::Ease::Linear)
                  .OnComplete([weak] {
                      if (auto t = weak.lock()) t->Finish();
                  });
}

GTweener& GTweener::SetDelay(float seconds) {
    handle_.SetDelay(seconds);
    return *this;
}

GTweener& GTweener::SetTarget(const std::shared_ptr<GObject>& target, TweenProperty property) {
    target_ = target;
    // An expired weak pointer looks the same as one never set, so this flag separates a lost
    // target, which silences callbacks, from a tween without one.
    hasTarget_ = target != nullptr;
    property_ = property;
    handle_.SetTarget(target ? target->tweenTarget() : plat::tween::kNoTarget);
    return *this;
}

GObject* GTweener::target() const { return target_.lock().get(); }

bool GTweener::active() const { return !ended_ && handle_.IsActive(); }

void GTweener::Kill(bool complete) {
    if (ended_) return;
    if (handle_.IsActive()) {
        handle_.Kill(complete);
    } else if (complete) {
        // The engine tween is no longer active here, so the end value and completion are applied
        // directly.
        Apply(1.0f);
        Finish();
    }
    // Set after the steps above, since Apply and Finish would otherwise skip the completing work.
    ended_ = true;
}

void GTweener::Apply(float progress) {
    if (ended_) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    const float k = Ease(ease_, progress_);
    // From 10 to 20 with an eased k of 0.75, the value is 17.5.
    for (std::size_t i = 0; i < value_.size(); ++i) value_[i] = start_[i] + (end_[i] - start_[i]) * k;
    if (hasTarget_) {
        const auto target = target_.lock();
        if (!target || target->isDisposed()) return;
        if (path_) {
            // With a path, the first value is the fraction of its length and property_ is ignored,
            // so a run from 0 to 1 covers the whole path.
            const engine::Vector2 p = path_->PointAt(value_[0]);
            target->SetXY(p.x, p.y);
        } else {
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
    }
    if (onUpdate_) plat::engine::GuardCallback([&] { onUpdate_(*this); });
}

void GTweener::Finish() {
    if (ended_) return;
    ended_ = true;
    // A target that went away without being disposed gets no completion either.
    if (hasTarget_ && target_.expired()) return;
    if (onComplete_) {
        // The callback may release the last other reference, so this one holds the tweener until
        // it returns.
        const std::shared_ptr<GTweener> keep = shared_from_this();
        plat::engine::GuardCallback([&] { onComplete_(*this); });
    }
}

}  // namespace plat::toolkit
