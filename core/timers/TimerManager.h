#pragma once
// The scheduler behind TimerUtil: wall-clock timers (milliseconds of the engine's UTC clock, so a timer keeps
// its schedule whatever the frame rate) and frame timers. Ticked once per frame on the main thread.
//
// A timer added during an update is looked at from the next update; a timer runs at most once per update,
// however late, and a late repeating timer stays on its grid (next due one interval after its previous due
// time). After a pause, CatchUp tells each repeating timer how many runs it missed instead of running them.
//
// Only id allocation is locked (ids are process-wide); everything else belongs to the main thread.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/timers/FrameTimer.h"
#include "core/timers/TimerTask.h"
#include "core/timers/TimerUnit.h"

namespace seekpix {

class TimerManager {
public:
    static constexpr int MaxId = 2147483646;

    TimerManager() = default;

    // The id after which allocation goes on (0 in a fresh manager); lets a test reach the wrap of the id space.
    void SetLastId(int lastId) {
        std::lock_guard lock(idLock_);
        lastId_ = lastId;
    }

    int AddTimer(std::function<void()> action, double interval, TimerUnit unit, int count,
                 std::function<void(int)> onCatchUp = nullptr);
    bool RemoveTimer(int id);
    void ResetTimer(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                    std::function<void(int)> onCatchUp = nullptr);
    bool IsRunning(int id) const;

    int AddFrameTimer(std::function<void()> action, int frames, int count);
    void ResetFrameTimer(int id, std::function<void()> action, int frames, int count);
    bool RemoveFrameTimer(int id);

    void Tick();
    void CatchUp();

    // Unix time in milliseconds, with fractions, from the engine clock.
    static double NowMs();

    void SetLogger(std::function<void(const std::string&)> logger) { logger_ = std::move(logger); }

    // Ids of timers of both kinds that are added and not yet finished or removed.
    const std::vector<int>& ActiveIds() const { return activeIds_; }
    std::size_t TimerCount() const { return timers_.size() + addedTimers_.size(); }

private:
    int NewId();
    // A task in the lists. The serial tells whether a slot still holds the task it held before an action ran:
    // an action may reset its own timer, which puts a new task (with a new serial) in its place.
    struct Slot {
        TimerTask task;
        std::uint64_t serial = 0;
        bool collected = false;  // seen removed by the current update; taken out at its end
    };
    Slot MakeSlot(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                  std::function<void(int)> onCatchUp);
    void ReleaseId(int id);
    void TickFrameTimers();
    template <class Fn>
    void RunGuarded(const Fn& action);

    int lastId_ = 0;
    std::function<void(const std::string&)> logger_;
    static inline std::mutex idLock_;
    double nowMs_ = 0;
    std::vector<int> activeIds_;
    std::vector<int> finishedIds_;
    // Kept by value so that an update walks one contiguous array. A task's action is moved out while it runs,
    // so that the action may reset or remove timers without destroying itself.
    std::vector<Slot> timers_;
    // Parallel to timers_: before this time the update need not look at the slot (its due time; minus
    // infinity once anything about the slot changed), so an update of timers that are not due reads only
    // this array.
    std::vector<double> lookAtMs_;
    // The least of lookAtMs_ (minus infinity whenever a slot changed): an update before it has nothing to
    // look at, so a frame of idle timers costs one comparison.
    double earliestLookAtMs_ = -std::numeric_limits<double>::infinity();
    std::vector<Slot> addedTimers_;
    std::uint64_t nextSerial_ = 0;
    int frameCount_ = 0;
    std::vector<std::shared_ptr<FrameTimer>> frameTimers_;
    std::vector<std::shared_ptr<FrameTimer>> addedFrameTimers_;
};

}  // namespace seekpix
