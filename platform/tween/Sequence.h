#pragma once
// A handle to a timeline of tweens and callbacks, made by TweenManager::CreateSequence. Tweens put into a
// sequence are driven by it (they leave the manager's own list); the sequence starts on the next update.
// Items are laid out while it is being built: Append places at the current end, Join at the start of the
// last appended item, Insert at a given time. Items at the same time run in the order they were added.
#include <cstdint>
#include <functional>

#include "platform/tween/LoopType.h"
#include "platform/tween/TargetId.h"
#include "platform/tween/Tween.h"

namespace plat::tween {

class Sequence {
public:
    Sequence() = default;

    // Adding a tween that already runs on its own, sits in another sequence, has ended or loops without
    // end throws ArgumentException; adding to a sequence that has started throws InvalidStateException.
    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetTarget(TargetId target);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

    // As Tween::Kill; completing runs every item still ahead, in order.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    float Duration() const;  // one cycle
    float Elapsed() const;
    TargetId Target() const;

    friend bool operator==(const Sequence&, const Sequence&) = default;

private:
    friend class TweenManager;
    Sequence(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace plat::tween
