#pragma once
// A handle to one running tween, made by TweenManager::To / FromTo / ToPath. Setters return the handle so a
// tween is configured in one expression; on a tween that has ended (completed or killed) they do nothing.
// Set timing (delay, loops) before the tween goes into a sequence: the sequence lays out its time then.
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TargetId.h"

namespace plat::tween {

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: number of cycles, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTarget(TargetId target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween. With complete, it first jumps to its end value and runs its completion callback
    // (an endless loop ends at the end of its current cycle); without, it stops where it is, silently.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;  // still running (or waiting for its delay)
    float Duration() const;  // one cycle, without delay
    float Elapsed() const;   // time since it began, delay included
    TargetId Target() const;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live record
};

}  // namespace plat::tween
