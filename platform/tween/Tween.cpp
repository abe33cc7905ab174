/*
 * Passes settings and queries from a tween handle to its record, which TweenManager::Find returns
 * only while slot and generation still match a live one. The setters write straight into the
 * record, so later steps of the manager pick up the new values. Delay and loops are the exception:
 * they are refused once the tween is in a sequence.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace plat::tween {

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = TweenManager::Find(slot_, generation_)) {
        // Throws for a tween in a sequence; a handle whose tween has ended skips this check.
        TweenManager::CheckTimingEditable(*r);
        // Negative and non-finite delays become 0.
        r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = TweenManager::Find(slot_, generation_)) {
        TweenManager::CheckTimingEditable(*r);
        // Any negative count is stored as -1, for endless, and 0 is raised to 1.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(TargetId target) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->target = target;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The generation check must come first, because KillRecord takes just the slot, which may
    // since have been reused.
    if (TweenManager::Find(slot_, generation_)) TweenManager::KillRecord(slot_, complete);
}

bool Tween::IsActive() const { return TweenManager::Find(slot_, generation_) != nullptr; }

float Tween::Duration() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? static_cast<float>(r->duration) : 0.0f;
}

float Tween::Elapsed() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? static_cast<float>(r->elapsed) : 0.0f;
}

TargetId Tween::Target() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? r->target : kNoTarget;
}

}  // namespace plat::tween
