#pragma once
// Which animations a skeleton plays, on numbered tracks. Each track plays one entry; a queued entry follows
// when the current one ends (a one-shot at its end, a loop at the end of its current cycle). The completion
// event fires at the end of a one-shot and at the end of every loop cycle, carrying the animation's name.
// Listeners run under the engine's callback guard and may set, queue or clear animations from inside.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace plat::skeleton {

class AnimationState {
public:
    using CompleteListener = std::function<void(const TrackEntry& entry)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays the animation on the track at once, replacing what it played and dropping what was queued.
    // An unknown name or a negative track throws ArgumentException.
    TrackEntry SetAnimation(int track, std::string_view animation, bool loop);
    // Queues the animation after the track's current entry (or plays it at once on an empty track).
    TrackEntry AddAnimation(int track, std::string_view animation, bool loop);
    void ClearTracks();
    void ClearTrack(int track);

    // Scales the time of every track (1 normal, 0 frozen). Negative values count as 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }

    void Update(float deltaSeconds);

    // The track's current entry, or none.
    std::optional<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    int AddCompleteListener(CompleteListener listener);  // returns a token for RemoveCompleteListener
    void RemoveCompleteListener(int token);

    // For the pose: every current entry, lowest track first, with its animation.
    struct Playing {
        const AnimationData* animation;
        const TrackEntry* entry;
    };
    std::vector<Playing> PlayingEntries() const;

private:
    struct Entry {
        TrackEntry info;
        const AnimationData* animation = nullptr;
        bool completed = false;  // a one-shot that reached its end
        unsigned long long serial = 0;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
    };

    Entry MakeEntry(int track, std::string_view animation, bool loop);
    Track& TrackAt(int track);
    void UpdateTrack(std::size_t index, double delta);
    // Runs the listeners; true when the track still plays the same entry afterwards.
    bool FireComplete(std::size_t index, const TrackEntry& entry, unsigned long long serial);
    void StartNext(Track& track, double carriedTime);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::map<int, CompleteListener> listeners_;
    int nextToken_ = 1;
    float timeScale_ = 1.0f;
    unsigned long long nextSerial_ = 1;
};

}  // namespace plat::skeleton
