#include "core/timers/TimerManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "platform/engine/Time.h"

namespace seekpix {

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

std::shared_ptr<TimerTask> TimerManager::MakeTask(int id, std::function<void()> action, double interval,
                                                  TimerUnit unit, int count, std::function<void(int)> onCatchUp) {
    auto task = std::make_shared<TimerTask>();
    task->id = id;
    task->action = std::move(action);
    task->intervalMs = TimerUnitToMilliseconds(interval, unit);
    task->nextFireMs = nowMs_ + task->intervalMs;
    task->remaining = count;
    task->onCatchUp = std::move(onCatchUp);
    return task;
}

int TimerManager::AddTimer(std::function<void()> action, double interval, TimerUnit unit, int count,
                           std::function<void(int)> onCatchUp) {
    const int id = NewId();
    nowMs_ = NowMs();
    addedTimers_.push_back(MakeTask(id, std::move(action), interval, unit, count, std::move(onCatchUp)));
    activeIds_.push_back(id);
    return id;
}

bool TimerManager::RemoveTimer(int id) {
    for (auto* list : {&timers_, &addedTimers_}) {
        for (auto& task : *list) {
            if (task->id == id) {
                task->isRemoved = true;
                return true;
            }
        }
    }
    return false;
}

void TimerManager::ResetTimer(int id, std::function<void()> action, double interval, TimerUnit unit, int count,
                              std::function<void(int)> onCatchUp) {
    for (auto* list : {&timers_, &addedTimers_}) {
        for (auto& task : *list) {
            if (task->id == id) {
                nowMs_ = NowMs();
                task = MakeTask(id, std::move(action), interval, unit, count, std::move(onCatchUp));
                return;
            }
        }
    }
}

bool TimerManager::IsRunning(int id) const {
    for (const auto* list : {&timers_, &addedTimers_}) {
        for (const auto& task : *list) {
            if (task->id == id && !task->isRemoved) return true;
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
    timers_.insert(timers_.end(), std::make_move_iterator(addedTimers_.begin()),
                   std::make_move_iterator(addedTimers_.end()));
    addedTimers_.clear();
    nowMs_ = NowMs();
    const std::size_t count = timers_.size();  // actions add to addedTimers_ only, so this stays the size
    for (std::size_t i = 0; i < count; ++i) {
        TimerTask& peek = *timers_[i];
        if (peek.isRemoved) {
            removedTimers_.push_back(timers_[i]);
            continue;
        }
        if (nowMs_ < peek.nextFireMs) continue;
        const std::shared_ptr<TimerTask> task = timers_[i];  // survives a reset of its slot by its own action
        RunGuarded(task->action);
        if (timers_[i] != task) continue;  // the action reset this timer: the new task keeps the id
        if (task->remaining == -1) {
        } else if (task->remaining-- == 1) {
            task->isRemoved = true;
            removedTimers_.push_back(task);
            continue;
        }
        task->nextFireMs += task->intervalMs;
    }
    for (const auto& task : removedTimers_) {
        const auto found = std::find(timers_.begin(), timers_.end(), task);
        if (found == timers_.end()) continue;
        timers_.erase(found);
        // The id is freed here and only here, so that an id handed out again meanwhile is never freed twice.
        ReleaseId(task->id);
    }
    removedTimers_.clear();

    // Frame timers.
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
        const std::shared_ptr<TimerTask> task = timers_[i];
        if (task->isRemoved || task->intervalMs <= 0) continue;
        const double missedRuns = std::trunc((nowMs_ - task->nextFireMs) / task->intervalMs);
        if (missedRuns < 1) continue;
        const int missed = missedRuns >= INT_MAX ? INT_MAX : static_cast<int>(missedRuns);
        // A timer whose next run is its last (a one-shot delay) has missed nothing: it runs late, on the next
        // update. Dropping it would leave whoever waits for it waiting for ever.
        if (task->remaining == 1 || task->remaining == 0) continue;
        const bool endless = task->remaining < 0;
        const bool keeps = endless || task->remaining > missed;
        const int told = keeps ? missed : task->remaining;
        if (task->onCatchUp) {
            task->onCatchUp(told);
        } else if (!endless) {
            task->remaining -= told;
        }
        if (keeps) {
            task->nextFireMs += static_cast<double>(missed) * task->intervalMs;
        } else {
            task->isRemoved = true;  // taken out, and its id freed, at the next update
        }
    }
}

}  // namespace seekpix
