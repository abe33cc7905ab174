#pragma once
// The manager's record of one tween or sequence. Handles (Tween, Sequence) refer to a record by slot and
// generation, so a handle to a finished or killed tween reads as inactive instead of reaching a reused slot.
// Only the tween library itself includes this header.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TargetId.h"
#include "platform/tween/TweenDriver.h"

namespace plat::tween::detail {

struct SequenceItem {
    double time = 0.0;             // start within one cycle of the sequence
    std::uint32_t slot = 0;        // a nested tween, when callback is empty
    std::uint32_t generation = 0;
    std::function<void()> callback;
};

struct TweenRecord {
    enum class Kind { Tweener, Sequence };

    Kind kind = Kind::Tweener;
    std::uint32_t generation = 1;
    std::uint32_t slot = 0;
    int busy = 0;                // nesting depth of steps of this record under way
    bool pendingComplete = false;
    bool completing = false;     // jumping to its end on request
    bool alive = false;
    bool nested = false;    // driven by a sequence, not by the manager's list
    bool started = false;   // the delay has passed once: start value captured, start callback run
    bool completed = false; // the end was reached (reset when a sequence rewinds it)

    TargetId target = kNoTarget;
    Ease ease = Ease::Linear;
    double duration = 0.0;  // one cycle
    double delay = 0.0;
    int loops = 1;          // -1: without end
    LoopType loopType = LoopType::Restart;
    double elapsed = 0.0;   // time since the record began to play, delay included

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::unique_ptr<TweenDriver> driver;  // tweeners

    // Sequences: items in time order once the sequence has started; `cursor` is the sequence-time of the
    // last step within the current cycle (below zero before the cycle's start), `cycle` the current cycle.
    std::vector<SequenceItem> items;
    double appendEnd = 0.0;
    double lastAppendStart = 0.0;
    bool sorted = false;
    double cursor = -1.0;
    long long cycle = 0;

    bool Infinite() const { return loops < 0; }
    // Delay plus every cycle; infinity for endless loops.
    double TotalLength() const {
        if (Infinite()) return std::numeric_limits<double>::infinity();
        return delay + duration * static_cast<double>(loops);
    }
};

}  // namespace plat::tween::detail
