/*
 * Runs callbacks at intervals from one list of entries that Update walks once per call. Remove
 * only marks an entry and Update erases it after the walk, so indexes stay valid while callbacks
 * add or remove timers.
 */
#include "platform/toolkit/Timers.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace plat::toolkit {

Timers& Timers::inst() {
    static Timers timers;
    return timers;
}

int Timers::Add(float interval, int repeat, Callback callback) {
    const int id = nextId_++;
    entries_.push_back({id, std::max(interval, 0.0f), repeat, 0, std::move(callback), false});
    return id;
}

void Timers::Remove(int id) {
    for (auto& e : entries_)
        if (e.id == id) e.removed = true;
}

bool Timers::Exists(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.removed; });
}

void Timers::Update(float deltaSeconds) {
    // Timers added by callbacks start with the next update.
    const std::size_t n = entries_.size();
    // The second bound ends the walk when a callback calls Clear.
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        entries_[i].elapsed += deltaSeconds;
        if (entries_[i].elapsed < entries_[i].interval) continue;
        // The overshoot is carried on: interval 1 with 1.2 elapsed leaves 0.2. If the rest still
        // covers an interval, the next line drops it, so missed intervals are not caught up.
        entries_[i].elapsed = entries_[i].interval > 0 ? entries_[i].elapsed - entries_[i].interval : 0;
        if (entries_[i].interval > 0 && entries_[i].elapsed >= entries_[i].interval) entries_[i].elapsed = 0;
        if (entries_[i].remaining > 0 && --entries_[i].remaining == 0) entries_[i].removed = true;
        const Callback callback = entries_[i].callback;  // the callback may add timers (reallocating)
        if (callback) plat::engine::GuardCallback(callback);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void Timers::Clear() { entries_.clear(); }

}  // namespace plat::toolkit
