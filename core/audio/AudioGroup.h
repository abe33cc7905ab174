#pragma once
// The sounds of one category: its mute flag and volume, the handles it is playing, and the throttle that
// keeps one path from starting again within a minimum interval.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/audio/AudioHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

class AudioGroup : public std::enable_shared_from_this<AudioGroup> {
public:
    // minInterval -1: a path starts only when its last play has finished.
    static constexpr float UntilDone = -1;

    explicit AudioGroup(std::string name) : Name(std::move(name)) {}

    bool LoopOnly = false;  // never set: when set, only looping sounds could start
    float LastInterval = 0;
    std::unordered_map<std::string, AudioHandlePtr> LastPlayed;
    std::unordered_set<AudioHandlePtr> Playing;
    float Volume = 1;
    bool IsMuted = false;
    std::string Name;

    // None for an empty path, a throttled play, or a channel that refused it.
    AudioHandlePtr Play(const std::string& path, bool loop, plat::engine::Ref<plat::engine::SceneObject> host,
                        float minInterval);
    void StopAll();
    void SetMute(bool mute);
    void SetVolume(float volume);
    void Add(const AudioHandlePtr& handle);
    void Remove(const AudioHandlePtr& handle);
};

}  // namespace seekpix
