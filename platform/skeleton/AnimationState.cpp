/*
 * Advances the animations on numbered tracks, reports completions and moves on to queued entries.
 * SetAnimation and AddAnimation build entries through MakeEntry; Update then steps the tracks one
 * by one through UpdateTrack, which uses FireComplete and StartNext when an entry or a cycle ends.
 * Listeners may change the tracks while they run, so an entry's serial number tells whether a
 * track still plays what it did before the call. Entries point into the skeleton data, which this
 * object shares ownership of.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace plat::skeleton {
namespace {

// As with tweens, summed frame times land a hair short of an animation's end; this close counts as there.
constexpr double kEndTolerance = 1e-6;
// A very long frame over a short loop reports at most this many cycles, not thousands.
constexpr int kMaxCyclesPerUpdate = 8;
// Valid tracks are 0 to 63. The track list grows to the highest index used, so this also bounds
// its size.
constexpr int kMaxTracks = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw engine::ArgumentNullException("AnimationState needs skeleton data");
}

AnimationState::Entry AnimationState::MakeEntry(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= kMaxTracks)
        throw engine::ArgumentException("animation track out of range: " + std::to_string(track));
    const AnimationData* found = data_->FindAnimation(animation);
    if (!found)
        throw engine::ArgumentException("animation not found: \"" + std::string(animation) + "\" in skeleton \"" +
                                        data_->name + "\"");
    Entry entry;
    entry.info.animation = found->name;
    entry.info.track = track;
    entry.info.loop = loop;
    entry.info.duration = found->duration;
    entry.animation = found;
    // A fresh serial even for the same animation set again, so a restart from inside a listener
    // counts as a replacement.
    entry.serial = nextSerial_++;
    return entry;
}

// Expects an index already checked by MakeEntry, as a negative one would turn into a huge size.
// Growing the list may move the tracks, so references taken earlier must not be used afterwards.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

TrackEntry AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // Built before the track is touched: a bad track or name throws and leaves playback and queue
    // as they were. The entry being replaced fires no completion.
    Entry entry = MakeEntry(track, animation, loop);
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = std::move(entry);
    return t.current->info;
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view animation, bool loop) {
    Entry entry = MakeEntry(track, animation, loop);
    Track& t = TrackAt(track);
    if (!t.current) {
        t.current = std::move(entry);
        return t.current->info;
    }
    t.queue.push_back(std::move(entry));
    return t.queue.back().info;
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::ClearTrack(int track) {
    // Resets the slot instead of erasing it, so higher tracks keep their numbers.
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[static_cast<std::size_t>(track)] = Track{};
}

// NaN and infinities become 0 and freeze playback, so they never reach the track times.
void AnimationState::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f; }

std::optional<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return std::nullopt;
    const auto& current = tracks_[static_cast<std::size_t>(track)].current;
    if (!current) return std::nullopt;
    return current->info;
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
    const int token = nextToken_++;
    listeners_.emplace(token, std::move(listener));
    return token;
}

void AnimationState::RemoveCompleteListener(int token) { listeners_.erase(token); }

// The pointers to entry info lead into the tracks themselves and hold only until the tracks are
// next changed.
std::vector<AnimationState::Playing> AnimationState::PlayingEntries() const {
    std::vector<Playing> playing;
    for (const Track& track : tracks_)
        if (track.current) playing.push_back({track.current->animation, &track.current->info});
    return playing;
}

void AnimationState::Update(float deltaSeconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!(deltaSeconds > 0.0f)) return;
    const double delta = static_cast<double>(deltaSeconds) * static_cast<double>(timeScale_);
    if (delta <= 0.0) return;
    // Listeners may add tracks; those start with the next update.
    const std::size_t count = tracks_.size();
    // The size is tested again on each round because a listener may clear the tracks.
    for (std::size_t i = 0; i < count && i < tracks_.size(); ++i) UpdateTrack(i, delta);
}

bool AnimationState::FireComplete(std::size_t index, const TrackEntry& entry, unsigned long long serial) {
    // Listeners are called from a copy, since one may add or remove others while running. One
    // removed during the round is still called in it; one added waits for the next completion.
    std::vector<CompleteListener> listeners;
    listeners.reserve(listeners_.size());
    for (const auto& [token, listener] : listeners_) listeners.push_back(listener);
    for (const auto& listener : listeners) {
        engine::GuardCallback([&] { listener(entry); });
        // Checked after each listener: once the entry is replaced or cleared, the remaining
        // listeners are not told, and false makes UpdateTrack stop, as its reference to the entry
        // may be dead.
        if (index >= tracks_.size() || !tracks_[index].current || tracks_[index].current->serial != serial)
            return false;
    }
    return true;
}

void AnimationState::StartNext(Track& track, double carriedTime) {
    track.current = std::move(track.queue.front());
    track.queue.pop_front();
    track.current->info.trackTime = static_cast<float>(std::max(0.0, carriedTime));
}

void AnimationState::UpdateTrack(std::size_t index, double delta) {
    // One pass per entry that ends within this step; bounded so a queue of zero-length entries cannot spin.
    double remaining = delta;
    for (int pass = 0; pass < 64; ++pass) {
        if (index >= tracks_.size() || !tracks_[index].current) return;
        Entry& entry = *tracks_[index].current;
        const unsigned long long serial = entry.serial;
        const double duration = entry.info.duration;
        const double before = entry.info.trackTime;
        const double after = before + remaining;
        entry.info.trackTime = static_cast<float>(after);
        remaining = 0.0;

        if (!entry.info.loop) {
            if (entry.completed || after < duration - kEndTolerance) return;
            entry.completed = true;
            // A copy, because a listener may destroy the entry while others still read it.
            const TrackEntry snapshot = entry.info;
            if (!FireComplete(index, snapshot, serial)) return;
            Track& track = tracks_[index];
            if (track.queue.empty()) return;  // a finished one-shot holds its last pose
            // Time past the end goes to the next entry. With duration 1.0, time 0.9 and a step of
            // 0.3, the one-shot ends at 1.2 and 0.2 is left. The next entry starts at 0 and the
            // following pass adds the 0.2, so it gets the same end test.
            remaining = after - duration;
            StartNext(track, 0.0);
            continue;
        }

        if (duration <= 0.0) return;  // the reader refuses these; a loop of no length never completes
        // A loop's track time keeps growing and is not wrapped; completions are the cycle
        // boundaries crossed. With duration 0.5, going from 0.4 to 1.1 moves the cycle count from
        // 0 to 2, so two are due.
        const auto cyclesBefore = static_cast<long long>(std::floor((before + kEndTolerance) / duration));
        const auto cyclesAfter = static_cast<long long>(std::floor((after + kEndTolerance) / duration));
        if (cyclesAfter <= cyclesBefore) return;
        if (!tracks_[index].queue.empty()) {
            const TrackEntry snapshot = entry.info;
            if (!FireComplete(index, snapshot, serial)) return;
            Track& track = tracks_[index];
            if (track.queue.empty()) return;
            // With an entry waiting, the loop ends at the first boundary crossed and fires once.
            // In the same example that boundary is 0.5, and 1.1 - 0.5 = 0.6 passes to the next
            // entry.
            remaining = after - static_cast<double>(cyclesBefore + 1) * duration;
            StartNext(track, 0.0);
            continue;
        }
        // Cycles above the cap are dropped, not postponed: the track time has already moved past
        // them.
        const long long cycles = std::min<long long>(cyclesAfter - cyclesBefore, kMaxCyclesPerUpdate);
        for (long long k = 0; k < cycles; ++k) {
            // Looked up anew each time, as a listener may have grown the track list and moved the
            // entry.
            const TrackEntry snapshot = tracks_[index].current->info;
            if (!FireComplete(index, snapshot, serial)) return;
        }
        return;
    }
}

}  // namespace plat::skeleton
