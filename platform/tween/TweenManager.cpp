/*
 * Keeps a pool of tween and sequence records in one shared Engine and advances them by frame time.
 * Allocate takes a record from the pool, Update adds the frame time to its elapsed time, and Goto
 * turns that into a cycle, a position within it, and then a driver value or a move through a
 * sequence's items. MarkDead makes handles stale at once, but a record is reset and its slot
 * reused only when no tween code is running, so a step that was ended by its own callback can
 * still return through it. The state has no locks, so calls must not overlap between threads.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/tween/Easing.h"
#include "platform/tween/PathDriver.h"
#include "platform/tween/TweenRecord.h"

namespace plat::tween {
namespace {

using detail::TweenRecord;

// Frame times summed in floating point rarely hit a duration exactly (thirty steps of 1/60 s give a hair
// less than 0.5 s); an end this close counts as reached so a tween ends on the frame a person expects.
constexpr double kEndTolerance = 1e-6;

// Names a record without holding a pointer to it; Lookup tells whether it is still the same live
// one.
struct SlotRef {
    std::uint32_t slot;
    std::uint32_t generation;
};

struct Engine {
    TweenSettings settings;
    // Records never move once made (callbacks may hold a record while new ones are created); slots are reused.
    std::vector<std::unique_ptr<TweenRecord>> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<SlotRef> active;  // records the manager advances itself, in creation order
    // Slots of dead records that still hold their old contents until FlushRecycle resets them.
    std::vector<std::uint32_t> pendingRecycle;
    int depth = 0;  // > 0 while tween code runs; records are reset only when it is back to 0
    int tweenCapacity = 0;
    int sequenceCapacity = 0;
    // Includes tweens nested in sequences, since nesting a tween does not change the count.
    int liveTweens = 0;
    int liveSequences = 0;
};

// Built on first use, so it is ready even when called while other static objects are being
// initialised.
Engine& E() {
    static Engine engine;
    return engine;
}

template <class Fn>
void Guarded(Fn&& fn) {
    engine::GuardCallback(std::forward<Fn>(fn));
}

void Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy, so a callback that replaces itself through its handle does not destroy the running function.
    auto copy = callback;
    engine::GuardCallback(copy);
}

// Tweens and sequences share one pool, sized to the sum of both capacities. It only grows:
// lowering a capacity frees no slots.
void Reserve() {
    Engine& e = E();
    const std::size_t wanted =
        static_cast<std::size_t>(std::max(0, e.tweenCapacity)) + static_cast<std::size_t>(std::max(0, e.sequenceCapacity));
    while (e.slots.size() < wanted) {
        e.freeSlots.push_back(static_cast<std::uint32_t>(e.slots.size()));
        e.slots.push_back(std::make_unique<TweenRecord>());
    }
    e.active.reserve(wanted);
}

// Clears everything but the generation. Losing that could let an old handle match the slot's next
// user.
void ResetRecord(TweenRecord& r) {
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
}

// Does nothing while tween code is on the stack, since that code may still be using a dead
// record's driver, items or callbacks.
void FlushRecycle() {
    Engine& e = E();
    if (e.depth > 0) return;
    for (std::uint32_t slot : e.pendingRecycle) {
        ResetRecord(*e.slots[slot]);
        e.freeSlots.push_back(slot);
    }
    e.pendingRecycle.clear();
}

// Doubles the capacity once the live count has reached it. The live + 1 covers small values: from
// 0, doubling would stay at 0, so the result is 1.
void Grow(TweenRecord::Kind kind) {
    Engine& e = E();
    int& capacity = kind == TweenRecord::Kind::Tweener ? e.tweenCapacity : e.sequenceCapacity;
    const int live = kind == TweenRecord::Kind::Tweener ? e.liveTweens : e.liveSequences;
    if (live < capacity) return;
    capacity = std::max(capacity * 2, live + 1);
    engine::Debug::LogWarning(std::string("Tween engine: ") +
                              (kind == TweenRecord::Kind::Tweener ? "tween" : "sequence") +
                              " capacity raised to " + std::to_string(capacity));
    Reserve();
}

SlotRef Allocate(TweenRecord::Kind kind) {
    Engine& e = E();
    Grow(kind);
    // Can be empty even below capacity, because dead records waiting in pendingRecycle hold slots
    // without counting as live.
    if (e.freeSlots.empty()) {
        e.freeSlots.push_back(static_cast<std::uint32_t>(e.slots.size()));
        e.slots.push_back(std::make_unique<TweenRecord>());
    }
    const std::uint32_t slot = e.freeSlots.back();
    e.freeSlots.pop_back();
    TweenRecord& r = *e.slots[slot];
    r.kind = kind;
    r.slot = slot;
    r.alive = true;
    r.ease = e.settings.defaultEase;
    (kind == TweenRecord::Kind::Tweener ? e.liveTweens : e.liveSequences) += 1;
    e.active.push_back({slot, r.generation});
    return {slot, r.generation};
}

// Generation 0 is refused outright, so a default-constructed handle finds nothing.
TweenRecord* Lookup(std::uint32_t slot, std::uint32_t generation) {
    Engine& e = E();
    if (generation == 0 || slot >= e.slots.size()) return nullptr;
    TweenRecord* r = e.slots[slot].get();
    return r->alive && r->generation == generation ? r : nullptr;
}

// Ends a record without running callbacks. Its contents stay in place until FlushRecycle, and a
// second call does nothing.
void MarkDead(std::uint32_t slot) {
    Engine& e = E();
    TweenRecord& r = *e.slots[slot];
    if (!r.alive) return;
    r.alive = false;
    // Makes existing handles stale at once. On wrap-around 0 is skipped, as it stands for no
    // record.
    if (++r.generation == 0) r.generation = 1;
    (r.kind == TweenRecord::Kind::Tweener ? e.liveTweens : e.liveSequences) -= 1;
    e.pendingRecycle.push_back(slot);
    // Nested tweens end with their sequence.
    if (r.kind == TweenRecord::Kind::Sequence)
        for (const auto& item : r.items)
            if (!item.callback && Lookup(item.slot, item.generation)) MarkDead(item.slot);
}

void Goto(TweenRecord& r, double time);

// Moves a sequence within its current cycle to sequence-time `to`, running what lies between.
void MoveWithinCycle(TweenRecord& r, double to) {
    const double from = r.cursor;
    if (to == from) return;
    // Stored before any item runs; from keeps the old position for the crossing tests below.
    r.cursor = to;
    const bool forward = to > from;
    const std::size_t count = r.items.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = forward ? k : count - 1 - k;
        // Items never change once a sequence has started, so the reference stays good through callbacks.
        const detail::SequenceItem& item = r.items[i];
        if (item.callback) {
            // The end point counts and the start point does not, so a callback lying where two
            // steps meet fires once. At a yoyo turn the same rule stops a callback at the very end
            // from firing again on the way back.
            const bool crossed = forward ? (item.time > from && item.time <= to) : (item.time >= to && item.time < from);
            if (crossed) Fire(item.callback);
        } else {
            TweenRecord* child = Lookup(item.slot, item.generation);
            if (!child) continue;
            const double end = item.time + child->TotalLength();
            if (forward) {
                if (to < item.time) continue;
                // A nested tween that the cursor has passed but that has not completed is still
                // moved. For an item at 1 lasting 0.5, a step from 0.9 to 2 is capped at 0.5, so a
                // long frame still lands on the end value.
                if (from >= end && child->completed) continue;
                Goto(*child, std::min(to - item.time, child->TotalLength()));
            } else {
                // Skips items that the cursor had not reached or does not get back to. For an item
                // at 1 lasting 0.5, a step from 2 to 0.8 gives max(-0.2, 0) = 0, the tween's
                // start.
                if (from < item.time || to > end) continue;
                Goto(*child, std::max(to - item.time, 0.0));
            }
        }
        // A callback or setter may have killed the sequence, and then the remaining items must not
        // run.
        if (!r.alive) return;
    }
}

// Puts every nested tween back to its start, last item first, so a restarting cycle begins from the same
// values as the first.
void Rewind(TweenRecord& r) {
    // When several tweens write the same value, going backwards lets the earliest one write last,
    // so its start value is what remains.
    for (auto it = r.items.rbegin(); it != r.items.rend(); ++it) {
        if (it->callback) continue;
        TweenRecord* child = Lookup(it->slot, it->generation);
        // A tween that has not started has captured no start value and written nothing, so there
        // is nothing to undo.
        if (!child || !child->started) continue;
        Goto(*child, 0.0);
        // A zero-length tween counts as finished even at time 0, so Goto leaves its flag set;
        // clearing it here lets it complete again in the next cycle.
        child->completed = false;
        if (!r.alive) return;
    }
}

// Finishes each cycle between the record's current one and the target, then moves to the local
// position in the target cycle.
void MoveSequence(TweenRecord& r, long long cycle, double local, bool backward) {
    const double d = r.duration;
    while (r.cycle < cycle) {
        // Many cycles in one step (a long frame on a short loop): only the last two matter for the values;
        // skipping an even number keeps the direction of a yoyo right.
        const long long gap = cycle - r.cycle;
        // Going from cycle 0 to 5, the gap of 5 skips 4, so just cycle 4 is played out before 5.
        // Callbacks in skipped cycles do not fire.
        if (gap > 2) r.cycle += ((gap - 1) / 2) * 2;
        const bool wasBackward = r.loopType == LoopType::Yoyo && (r.cycle % 2 == 1);
        MoveWithinCycle(r, wasBackward ? 0.0 : d);
        if (!r.alive) return;
        ++r.cycle;
        // Yoyo needs no rewind: the cursor stays at the end it reached and the next cycle runs
        // back from there.
        if (r.loopType == LoopType::Restart) {
            Rewind(r);
            if (!r.alive) return;
            // Just before 0, so that items at time 0 count as crossed again.
            r.cursor = -1.0;
        }
    }
    // A backward cycle is measured from the end: with d = 2, a local time of 0.5 is sequence time
    // 1.5.
    MoveWithinCycle(r, backward ? d - local : local);
}

// Runs once, when the sequence starts. The sort is stable so that items at the same time keep the
// order they were added in, and the cursor starts below 0 so that callbacks at time 0 fire.
void Prepare(TweenRecord& r) {
    std::stable_sort(r.items.begin(), r.items.end(),
                     [](const detail::SequenceItem& a, const detail::SequenceItem& b) { return a.time < b.time; });
    r.sorted = true;
    r.cursor = -1.0;
    r.cycle = 0;
}

// Puts a record at `time` since it began (delay included) and runs the callbacks that this passes.
void GotoUnguarded(TweenRecord& r, double time) {
    double position = time - r.delay;
    if (position < 0.0) {
        // Still waiting for the delay: nothing is captured, written or called.
        if (!r.started) return;
        position = 0.0;  // a sequence rewinding a nested tween to before its start
    }
    if (!r.started) {
        r.started = true;
        if (r.kind == TweenRecord::Kind::Sequence) Prepare(r);
        // Captured after the delay rather than at creation, so the tween starts from the value as
        // it is at that moment.
        if (r.driver) Guarded([&] { r.driver->Capture(); });
        Fire(r.onStart);
        if (!r.alive) return;
    }

    const double d = r.duration;
    bool finished = false;
    long long cycle = 0;
    double local = 0.0;
    if (d <= 0.0) {
        // A zero-length record jumps to its last cycle and finishes in one step, unless it is
        // endless, when it stays in cycle 0 and keeps updating. This also avoids dividing by zero
        // below.
        finished = !r.Infinite();
        cycle = r.Infinite() ? 0 : r.loops - 1;
    } else {
        const double total = r.Infinite() ? std::numeric_limits<double>::infinity() : d * r.loops;
        if (position >= total - kEndTolerance) {
            finished = true;
            cycle = r.loops - 1;
            local = d;
        } else {
            // With d = 1 and three loops, position 2.25 gives cycle 2 and local 0.25. Position 2.0
            // first gives cycle 2 and local 0, which the boundary rule turns into cycle 1 and
            // local 1.
            cycle = static_cast<long long>(std::floor(position / d));
            local = position - static_cast<double>(cycle) * d;
            // On a boundary between cycles the finished cycle shows its end; the next one begins after it.
            if (local < kEndTolerance && cycle > 0) {
                --cycle;
                local = d;
            } else if (local > d - kEndTolerance) {
                local = d;
            }
        }
    }
    const bool backward = r.loopType == LoopType::Yoyo && (cycle % 2 == 1);

    if (r.kind == TweenRecord::Kind::Tweener) {
        // A zero-length tween has no fraction to compute and goes straight to its end.
        float t = d > 0.0 ? static_cast<float>(local / d) : 1.0f;
        if (backward) t = 1.0f - t;
        const float eased = Easing::Evaluate(r.ease, t);
        if (r.driver) Guarded([&] { r.driver->Apply(eased); });
    } else {
        MoveSequence(r, cycle, local, backward);
    }
    // The setter or a nested callback may have killed this record, and then onUpdate and
    // onComplete must stay silent.
    if (!r.alive) return;
    Fire(r.onUpdate);
    if (!r.alive) return;
    if (!finished) {
        // Moving back from the end arms onComplete again, so a nested tween reports completion
        // each time a looping sequence plays it to its end.
        r.completed = false;
    } else if (!r.completed) {
        r.completed = true;
        Fire(r.onComplete);
    }
}

void CompleteNow(TweenRecord& r);

// A record asked to complete from inside one of its own callbacks completes once that step is over, so the
// jump to the end does not run inside the step it interrupts.
void Goto(TweenRecord& r, double time) {
    // While busy is above 0, a step of this record is on the stack and KillRecord defers a
    // completing kill to the check below.
    ++r.busy;
    GotoUnguarded(r, time);
    --r.busy;
    if (r.busy == 0 && r.pendingComplete && r.alive) {
        r.pendingComplete = false;
        // This calls Goto on the same record again; pendingComplete is cleared first so that the
        // inner call does not repeat the completion.
        CompleteNow(r);
        MarkDead(r.slot);
    }
}

void CompleteNow(TweenRecord& r) {
    // Tells KillRecord to ignore further requests to complete while the jump to the end is
    // running.
    r.completing = true;
    if (r.Infinite()) {
        // An endless loop completes at the end of the cycle it is in.
        long long cycle = 0;
        if (r.duration > 0.0 && r.started)
            cycle = static_cast<long long>(std::floor(std::max(0.0, r.elapsed - r.delay) / r.duration));
        // Gives the endless loop a finite count. With a duration of 1, a delay of 0.5 and 2.3
        // elapsed, the running time is 1.8, so cycle is 1 and loops becomes 2.
        r.loops = static_cast<int>(std::min<long long>(cycle + 1, std::numeric_limits<int>::max()));
    }
    r.elapsed = r.TotalLength();
    Goto(r, r.elapsed);
}

// Marks a stretch in which tween code may run. The destructor also lowers the depth when an
// exception passes through, and the outermost scope recycles the dead records.
struct DepthScope {
    DepthScope() { ++E().depth; }
    ~DepthScope() {
        --E().depth;
        FlushRecycle();
    }
};

}  // namespace

void TweenManager::Init() { Init(TweenSettings{}); }

void TweenManager::Init(const TweenSettings& settings) {
    Engine& e = E();
    // A running step still holds references to records that the reset below would wipe.
    if (e.depth > 0) throw engine::InvalidStateException("TweenManager::Init inside a tween callback");
    // Ends all live records without completing them, so no completion callbacks run.
    for (std::size_t slot = 0; slot < e.slots.size(); ++slot)
        if (e.slots[slot]->alive) MarkDead(static_cast<std::uint32_t>(slot));
    FlushRecycle();
    e.active.clear();
    e.settings = settings;
    e.tweenCapacity = std::max(0, settings.tweenCapacity);
    e.sequenceCapacity = std::max(0, settings.sequenceCapacity);
    Reserve();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    Engine& e = E();
    // Capacity cannot drop below what is live: with 50 live tweens, asking for 10 gives 50.
    e.tweenCapacity = std::max({0, tweens, e.liveTweens});
    e.sequenceCapacity = std::max({0, sequences, e.liveSequences});
    e.settings.tweenCapacity = e.tweenCapacity;
    e.settings.sequenceCapacity = e.sequenceCapacity;
    Reserve();
}

int TweenManager::TweenCapacity() { return E().tweenCapacity; }
int TweenManager::SequenceCapacity() { return E().sequenceCapacity; }
const TweenSettings& TweenManager::Settings() { return E().settings; }
int TweenManager::ActiveTweens() { return E().liveTweens; }
int TweenManager::ActiveSequences() { return E().liveSequences; }

void TweenManager::Update(double deltaSeconds) {
    Engine& e = E();
    // Negative and NaN steps become 0. A zero step still visits the records, so a new tween
    // without delay starts on it.
    if (!(deltaSeconds > 0.0)) deltaSeconds = 0.0;
    {
        DepthScope scope;
        // Fixed before the loop, so tweens created by callbacks wait for the next update. Indexing
        // and copying the entry matter too, as creating one may reallocate the list.
        const std::size_t count = e.active.size();
        for (std::size_t i = 0; i < count; ++i) {
            const SlotRef ref = e.active[i];
            TweenRecord* r = Lookup(ref.slot, ref.generation);
            // Nested tweens are moved by their sequence; advancing them here as well would drive
            // them twice.
            if (!r || r->nested) continue;
            r->elapsed += deltaSeconds;
            Goto(*r, r->elapsed);
            // The length is checked again after the callbacks, because a completion callback may
            // have extended the tween, for example with SetLoops.
            if (r->alive && r->completed && r->elapsed >= r->TotalLength() - kEndTolerance) MarkDead(ref.slot);
        }
        std::erase_if(e.active, [](const SlotRef& ref) {
            const TweenRecord* r = Lookup(ref.slot, ref.generation);
            return !r || r->nested;
        });
    }
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    const SlotRef ref = Allocate(detail::TweenRecord::Kind::Tweener);
    TweenRecord& r = *E().slots[ref.slot];
    r.driver = std::move(driver);
    // Negative and non-finite durations become 0, which makes the tween land on its end value in
    // its first step after the delay.
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    return Tween(ref.slot, ref.generation);
}

Tween TweenManager::ToPath(std::shared_ptr<const SplinePath> path, std::function<void(const engine::Vector3&)> setter,
                           float duration) {
    // Checked here because PathDriver dereferences the path without a test whenever it applies a
    // value.
    if (!path) throw engine::ArgumentNullException("TweenManager::ToPath needs a path");
    return Create(std::make_unique<PathDriver>(std::move(path), std::move(setter)), duration);
}

Sequence TweenManager::CreateSequence() {
    const SlotRef ref = Allocate(detail::TweenRecord::Kind::Sequence);
    // Replaces the default ease set by Allocate; a sequence moves by plain time, and its nested
    // tweens apply their own eases.
    E().slots[ref.slot]->ease = Ease::Linear;
    return Sequence(ref.slot, ref.generation);
}

detail::TweenRecord* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
    return Lookup(slot, generation);
}

// The caller must have checked the generation, since the slot alone says nothing about which
// record was meant.
void TweenManager::KillRecord(std::uint32_t slot, bool complete) {
    TweenRecord& r = *E().slots[slot];
    if (!r.alive) return;
    if (complete && r.busy > 0) {
        if (!r.completing) r.pendingComplete = true;  // asked again while already jumping to the end: once is enough
        return;
    }
    {
        DepthScope scope;
        // A record that has already completed is not completed twice; it is just ended.
        if (complete && !r.completed) CompleteNow(r);
        MarkDead(slot);
    }
}

// Matches are collected first because completion callbacks may create or end tweens during the
// loop. Nested tweens match too, and one that ended along with its sequence is not counted
// separately.
int TweenManager::Kill(TargetId target, bool complete) {
    if (target == kNoTarget) return 0;
    Engine& e = E();
    std::vector<SlotRef> matches;
    for (std::size_t slot = 0; slot < e.slots.size(); ++slot) {
        const TweenRecord& r = *e.slots[slot];
        if (r.alive && r.target == target) matches.push_back({static_cast<std::uint32_t>(slot), r.generation});
    }
    int killed = 0;
    for (const SlotRef& ref : matches) {
        if (!Lookup(ref.slot, ref.generation)) continue;  // ended by an earlier one's completion
        KillRecord(ref.slot, complete);
        ++killed;
    }
    return killed;
}

// Takes top-level records only, in creation order. A sequence brings its nested tweens to the end
// and ends them itself, and tweens created by completion callbacks survive.
int TweenManager::KillAll(bool complete) {
    Engine& e = E();
    std::vector<SlotRef> roots;
    for (const SlotRef& ref : e.active) {
        const TweenRecord* r = Lookup(ref.slot, ref.generation);
        if (r && !r->nested) roots.push_back(ref);
    }
    int killed = 0;
    for (const SlotRef& ref : roots) {
        if (!Lookup(ref.slot, ref.generation)) continue;
        KillRecord(ref.slot, complete);
        ++killed;
    }
    return killed;
}

// Scans all slots, so nested tweens and those still waiting for their delay count as well.
bool TweenManager::IsTweening(TargetId target) {
    if (target == kNoTarget) return false;
    for (const auto& r : E().slots)
        if (r->alive && r->target == target) return true;
    return false;
}

// AddToSequence has already used the tween's total length to place later items, so a change to
// delay or loops would leave the layout wrong.
void TweenManager::CheckTimingEditable(const detail::TweenRecord& record) {
    if (record.nested)
        throw engine::InvalidStateException("a tween's delay and loops are fixed once it is in a sequence");
}

void TweenManager::AddToSequence(std::uint32_t sequenceSlot, Tween tween, double at, bool append) {
    TweenRecord& s = *E().slots[sequenceSlot];
    if (s.started) throw engine::InvalidStateException("items cannot be added to a sequence that has started");
    if (!(at >= 0.0) || !std::isfinite(at)) throw engine::ArgumentException("sequence time must be 0 or more");
    // The checks run before anything is changed, so a refused tween keeps running on its own.
    TweenRecord* child = Lookup(tween.slot_, tween.generation_);
    if (!child) throw engine::ArgumentException("the tween added to a sequence has already ended");
    if (child->kind != TweenRecord::Kind::Tweener || &s == child)
        throw engine::ArgumentException("only tweens can be added to a sequence");
    if (child->nested) throw engine::ArgumentException("the tween is already in a sequence");
    if (child->started || child->elapsed > 0.0)
        throw engine::ArgumentException("the tween added to a sequence is already running");
    if (child->Infinite()) throw engine::ArgumentException("a tween that loops without end cannot go in a sequence");
    // From here Update skips the tween and drops it from the active list.
    child->nested = true;
    const double length = child->TotalLength();
    double start = at;
    if (append) {
        start = s.appendEnd;
        s.lastAppendStart = start;
    }
    // Joined and inserted tweens push the append position too. After appending 1 s and joining 2 s
    // at time 0, the next append starts at 2.
    s.appendEnd = std::max(s.appendEnd, start + length);
    s.duration = std::max(s.duration, s.appendEnd);
    s.items.push_back({start, tween.slot_, tween.generation_, {}});
}

void TweenManager::AddCallbackToSequence(std::uint32_t sequenceSlot, std::function<void()> callback, double at,
                                         bool append) {
    TweenRecord& s = *E().slots[sequenceSlot];
    if (s.started) throw engine::InvalidStateException("items cannot be added to a sequence that has started");
    if (!(at >= 0.0) || !std::isfinite(at)) throw engine::ArgumentException("sequence time must be 0 or more");
    // An empty callback adds no item and does not lengthen the sequence, though a bad time or a
    // started sequence has already thrown.
    if (!callback) return;
    const double time = append ? s.appendEnd : at;
    // A callback beyond the last tween stretches the cycle: at 3 in a 2 s sequence it makes the
    // duration 3, so the cursor can reach it.
    s.duration = std::max(s.duration, time);
    s.appendEnd = std::max(s.appendEnd, time);
    // Slot and generation are 0 because the item refers to no tween; the non-empty callback is
    // what marks its kind.
    s.items.push_back({time, 0, 0, std::move(callback)});
}

}  // namespace plat::tween
