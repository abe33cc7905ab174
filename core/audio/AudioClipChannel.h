#pragma once
// Everything that plays one sound path: its clip (loaded once), the scene object that carries its own
// sources, and the pool of those sources. A finished source is disabled and kept for the next play of the
// path instead of adding a new component for every play.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/audio/AudioHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace seekpix {

class AudioClipChannel : public std::enable_shared_from_this<AudioClipChannel> {
public:
    static constexpr const char* ClipExtension = ".wav";
    // Sources on the channel's own object are heard everywhere; those on a host object fade over 0..30.
    static constexpr float ChannelMinDistance = 10000;
    static constexpr float HostMaxDistance = 30;

    explicit AudioClipChannel(std::string path);

    std::shared_ptr<plat::engine::AudioClip> Clip;
    plat::engine::Ref<plat::engine::SceneObject> Object;
    std::vector<plat::engine::Ref<plat::engine::AudioSource>> IdleSources;
    std::unordered_set<AudioHandlePtr> Live;
    float Volume = 1;
    float ActiveCount = 0;
    std::string Path;

    // None when loopOnly is set and loop is not.
    AudioHandlePtr CreateHandle(bool loop, bool loopOnly, plat::engine::Ref<plat::engine::SceneObject> host);
    plat::engine::Ref<plat::engine::AudioSource> TakeSource(plat::engine::Ref<plat::engine::SceneObject> host);
    bool IsAnyPlaying() const;
    void StopAll();
    void RecycleFinished();
    void ReleaseHandle(const AudioHandlePtr& handle, bool removeFromLive);

private:
    plat::engine::SceneObject& ChannelObject();
};

}  // namespace seekpix
