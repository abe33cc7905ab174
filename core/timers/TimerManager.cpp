#include "core/timers/TimerManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <exception>

#include "platform/engine/Time.h"

namespace seekpix {
namespace {
constexpr double kLookNow = -std::numeric_limits<double>::infinity();
}

double TimerManager::NowMs() {
    // Whole milliseconds first: a nanosecond count since 1970 does not fit a double's mantissa, and rounding it
    // would put a timer due at the exact millisecond a fraction after its update.
    const auto sinceEpoch = plat::engine::Time::UtcNow().time_since_epoch();
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch);
    const auto fraction = std::chrono::duration<double, std::milli>(sinceEpoch - whole);
    return static_cast<double>(whole.count()) + fraction.count();
}

int TimerManager::NewId() {
    std::lock_guard lock(idLock_);
    do {
        lastId_ = lastId_ == MaxId ? 0 : lastId_ + 1;
    } while (std::find(activeIds_.begin(), activeIds_.end(), lastId_) != activeIds_.end());
    return lastId_;
}

void TimerManager::ReleaseId(int id) {
    const auto found = std::find(activeIds_.begin(), activeIds_.end(), id);
    if (found != activeIds_.end()) activeIds_.erase(found);
}

TimerManager::Slot TimerManager::MakeSlot(int id, std::function<void()> action, double interval, TimerUnit unit,
                                          int count, std::function<void(int)> onCatchUp) {
    Slot slot;
    slot.task.id = id;
    slot.task.action = std::move(action);
    slot.task.intervalMs = TimerUnitToMilliseconds(interval, unit);
    slot.task.nextFireMs = nowMs_ + slot.task.intervalMs;
    slot.task.remaining = count;
    slot.task.onCatchUp = std::move(onCatchUp);
    slot.serial = ++nextSerial_;
    return slot;
}

int TimerManager::AddTimer(std::function<void()> action, double interval, TimerUnit unit, int count,
                           std::function<void(int)> onCatchUp) {
    const int id = NewId();
    nowMs_ = NowMs();
    addedTimers_.push_back(MakeSlot(id, std::move(action), interval, unit, count, std::move(onCatchUp)));
    activeIds_.push_back(id);
    return id;
}

bool TimerManager::RemoveTimer(int id) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].task.id == id) {
            timers_[i].task.isRemoved = true;
            lookAtMs_[i] = kLookNow;
            earliestLookAtMs_ = kLookNow;
            return true;
        }
    }
    for (Slot& slot : addedTimers_) {
        if (slot.task.id == id) {
            slot.task.isRemoved = true;
            return true;
        }
    }
    return false;
}

void TimerManager::ResetTimer(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                              std::function<void(int)> onCatchUp) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].task.id == id) {
            nowMs_ = NowMs();
            timers_[i] = MakeSlot(id, std::move(action), interval, unit, count, std::move(onCatchUp));
            lookAtMs_[i] = kLookNow;
            earliestLookAtMs_ = kLookNow;
            return;
        }
    }
    for (Slot& slot : addedTimers_) {
        if (slot.task.id == id) {
            nowMs_ = NowMs();
            slot = MakeSlot(id, std::move(action), interval, unit, count, std::move(onCatchUp));
            return;
        }
    }
}

bool TimerManager::IsRunning(int id) const {
    for (const auto* list : {&timers_, &addedTimers_}) {
        for (const Slot& slot : *list) {
            if (slot.task.id == id && !slot.task.isRemoved) return true;
        }
    }
    return false;
}

int TimerManager::AddFrameTimer(std::function<void()> action, int frames, int count) {
    const int id = NewId();
    auto timer = std::make_shared<FrameTimer>();
    timer->id = id;
    timer->action = std::move(action);
    timer->nextFrame = frameCount_ + frames;
    timer->intervalFrames = frames;
    timer->remaining = count;
    activeIds_.push_back(id);
    addedFrameTimers_.push_back(std::move(timer));
    return id;
}

void TimerManager::ResetFrameTimer(int id, std::function<void()> action, int frames, int count) {
    for (auto* list : {&frameTimers_, &addedFrameTimers_}) {
        for (auto& timer : *list) {
            if (timer->id == id && !timer->isRemoved) {
                auto replacement = std::make_shared<FrameTimer>();
                replacement->id = id;
                replacement->action = std::move(action);
                replacement->nextFrame = frameCount_ + frames;
                replacement->intervalFrames = frames;
                replacement->remaining = count;
                timer = std::move(replacement);
                return;
            }
        }
    }
}

bool TimerManager::RemoveFrameTimer(int id) {
    for (auto* list : {&frameTimers_, &addedFrameTimers_}) {
        for (auto& timer : *list) {
            if (timer->id == id && !timer->isRemoved) {
                // Flagged, not erased: the frame timers may be running right now; the update sweeps it out.
                timer->isRemoved = true;
                ReleaseId(id);
                return true;
            }
        }
    }
    return false;
}

template <class Fn>
void TimerManager::RunGuarded(const Fn& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        if (logger_) logger_(error.what());
    } catch (...) {
        if (logger_) logger_("unknown error");
    }
}

void TimerManager::Tick() {
    // Wall-clock timers.
    nowMs_ = NowMs();
    if (addedTimers_.empty() && nowMs_ < earliestLookAtMs_) {
        TickFrameTimers();
        return;
    }
    timers_.insert(timers_.end(), std::make_move_iterator(addedTimers_.begin()),
                   std::make_move_iterator(addedTimers_.end()));
    lookAtMs_.resize(timers_.size(), kLookNow);
    addedTimers_.clear();
    bool anyCollected = false;
    const std::size_t count = timers_.size();  // actions add to addedTimers_ only, so this stays the size
    for (std::size_t i = 0; i < count; ++i) {
        if (nowMs_ < lookAtMs_[i]) continue;
        if (timers_[i].task.isRemoved) {
            timers_[i].collected = true;
            anyCollected = true;
            continue;
        }
        if (nowMs_ < timers_[i].task.nextFireMs) {
            lookAtMs_[i] = timers_[i].task.nextFireMs;
            continue;
        }
        const std::uint64_t serial = timers_[i].serial;
        std::function<void()> action = std::move(timers_[i].task.action);
        RunGuarded(action);
        Slot& slot = timers_[i];
        lookAtMs_[i] = kLookNow;  // whatever the action did, the next update looks again
        if (slot.serial != serial) continue;  // the action reset this timer: the new task keeps the id
        slot.task.action = std::move(action);
        TimerTask& task = slot.task;
        if (task.remaining == -1) {
        } else if (task.remaining-- == 1) {
            task.isRemoved = true;
            slot.collected = true;
            anyCollected = true;
            continue;
        }
        task.nextFireMs += task.intervalMs;
        if (!task.isRemoved) lookAtMs_[i] = task.nextFireMs;
    }
    if (anyCollected) {
        // The id is freed here and only here, so that an id handed out again meanwhile is never freed twice.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            if (timers_[i].collected) {
                ReleaseId(timers_[i].task.id);
                continue;
            }
            if (kept != i) {
                timers_[kept] = std::move(timers_[i]);
                lookAtMs_[kept] = lookAtMs_[i];
            }
            ++kept;
        }
        timers_.resize(kept);
        lookAtMs_.resize(kept);
    }
    // Actions may have changed slots behind the loop; the array holds every change.
    earliestLookAtMs_ = std::numeric_limits<double>::infinity();
    for (const double at : lookAtMs_) earliestLookAtMs_ = std::min(earliestLookAtMs_, at);
    TickFrameTimers();
}

void TimerManager::TickFrameTimers() {
    frameTimers_.insert(frameTimers_.end(), std::make_move_iterator(addedFrameTimers_.begin()),
                        std::make_move_iterator(addedFrameTimers_.end()));
    addedFrameTimers_.clear();
    ++frameCount_;
    const std::size_t frameCount = frameTimers_.size();
    bool anyRemoved = false;
    for (std::size_t i = 0; i < frameCount; ++i) {
        if (frameTimers_[i]->isRemoved) {
            anyRemoved = true;
            continue;
        }
        if (frameCount_ < frameTimers_[i]->nextFrame) continue;
        const std::shared_ptr<FrameTimer> timer = frameTimers_[i];
        RunGuarded(timer->action);
        if (frameTimers_[i] != timer || timer->isRemoved) {
            anyRemoved = anyRemoved || timer->isRemoved;
            continue;
        }
        if (timer->remaining == 1) {
            timer->isRemoved = true;
            anyRemoved = true;
            finishedIds_.push_back(timer->id);
            continue;
        }
        if (timer->remaining != 0) --timer->remaining;
        timer->nextFrame += timer->intervalFrames;
    }
    if (anyRemoved) std::erase_if(frameTimers_, [](const auto& timer) { return timer->isRemoved; });

    for (const int id : finishedIds_) ReleaseId(id);
    finishedIds_.clear();
}

void TimerManager::CatchUp() {
    nowMs_ = NowMs();
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        TimerTask& task = timers_[i].task;
        if (task.isRemoved || task.intervalMs <= 0) continue;
        lookAtMs_[i] = kLookNow;
        earliestLookAtMs_ = kLookNow;
        const double missedRuns = std::trunc((nowMs_ - task.nextFireMs) / task.intervalMs);
        if (missedRuns < 1) continue;
        const int missed = missedRuns >= INT_MAX ? INT_MAX : static_cast<int>(missedRuns);
        // A timer whose next run is its last (a one-shot delay) has missed nothing: it runs late, on the next
        // update. Dropping it would leave whoever waits for it waiting for ever.
        if (task.remaining == 1) continue;
        // A count of 0 runs once and then without end: it is endless for the catch-up, which otherwise would
        // leave it behind its grid, running on every update until it had made up each missed run.
        const bool endless = task.remaining <= 0;
        const bool keeps = endless || task.remaining > missed;
        const int told = keeps ? missed : task.remaining;
        if (task.onCatchUp) {
            const std::uint64_t serial = timers_[i].serial;
            std::function<void(int)> onCatchUp = std::move(task.onCatchUp);
            try {
                onCatchUp(told);
            } catch (...) {
                // The error ends the catch-up and passes to the caller; the timer keeps its callable.
                if (timers_[i].serial == serial) timers_[i].task.onCatchUp = std::move(onCatchUp);
                throw;
            }
            if (timers_[i].serial != serial) continue;  // reset by its own catch-up: the new task stands
            timers_[i].task.onCatchUp = std::move(onCatchUp);
        } else if (!endless) {
            task.remaining -= told;
        }
        TimerTask& current = timers_[i].task;
        if (keeps) {
            current.nextFireMs += static_cast<double>(missed) * current.intervalMs;
        } else {
            current.isRemoved = true;  // taken out, and its id freed, at the next update
        }
    }
}

}  // namespace seekpix
