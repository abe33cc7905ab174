/*
 * Forwards handle calls to the record named by slot and generation, after TweenManager::Find
 * confirms that it is still live. Calls on an ended sequence therefore change nothing, and the
 * getters give 0 or kNoTarget. Items are laid out through three fields of the record: appendEnd is
 * where the next append goes, lastAppendStart is where Join goes, and duration covers the furthest
 * item. Items must be added before the sequence starts, since adding throws afterwards.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace plat::tween {

Sequence& Sequence::Append(Tween tween) {
    // The 0.0 is a placeholder: with append set, AddToSequence takes the start from the record's
    // appendEnd.
    if (TweenManager::Find(slot_, generation_)) TweenManager::AddToSequence(slot_, tween, 0.0, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* r = TweenManager::Find(slot_, generation_)) {
        if (r->started) throw engine::InvalidStateException("items cannot be added to a sequence that has started");
        // Written as a negated comparison so that NaN is rejected too.
        if (!(seconds >= 0.0f) || !std::isfinite(seconds))
            throw engine::ArgumentException("a sequence interval must be 0 or more");
        // An interval counts as an appended item for Join. With appendEnd at 1, an interval of 0.5
        // sets lastAppendStart to 1 and appendEnd to 1.5, so a joined tween starts together with
        // the gap.
        r->lastAppendStart = r->appendEnd;
        r->appendEnd += seconds;
        r->duration = std::max(r->duration, r->appendEnd);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenManager::Find(slot_, generation_)) TweenManager::AddCallbackToSequence(slot_, std::move(callback), 0.0, true);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* r = TweenManager::Find(slot_, generation_))
        TweenManager::AddToSequence(slot_, tween, r->lastAppendStart, false);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenManager::Find(slot_, generation_)) TweenManager::AddToSequence(slot_, tween, atSeconds, false);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenManager::Find(slot_, generation_))
        TweenManager::AddCallbackToSequence(slot_, std::move(callback), atSeconds, false);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    // Negative, infinite and NaN delays all become 0.
    if (auto* r = TweenManager::Find(slot_, generation_))
        r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    if (auto* r = TweenManager::Find(slot_, generation_)) {
        // Any negative count means endless and is stored as -1; 0 is raised to 1, so a sequence
        // plays at least once.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Sequence& Sequence::SetTarget(TargetId target) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->target = target;
    return *this;
}

Sequence& Sequence::OnStart(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onStart = std::move(callback);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onUpdate = std::move(callback);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (auto* r = TweenManager::Find(slot_, generation_)) r->onComplete = std::move(callback);
    return *this;
}

void Sequence::Kill(bool complete) {
    // KillRecord goes by slot alone, so without this check an old handle could end a newer record
    // that reuses the slot.
    if (TweenManager::Find(slot_, generation_)) TweenManager::KillRecord(slot_, complete);
}

bool Sequence::IsActive() const { return TweenManager::Find(slot_, generation_) != nullptr; }

float Sequence::Duration() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? static_cast<float>(r->duration) : 0.0f;
}

float Sequence::Elapsed() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? static_cast<float>(r->elapsed) : 0.0f;
}

TargetId Sequence::Target() const {
    const auto* r = TweenManager::Find(slot_, generation_);
    return r ? r->target : kNoTarget;
}

}  // namespace plat::tween
