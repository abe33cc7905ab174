#pragma once
// One play of a sound: the source that plays it, and the channel and group it came from. Callers keep it to
// ask whether the sound still plays or to stop it; the channel keeps it until its source is recycled.
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/audio/AudioSource.h"

namespace seekpix {

class AudioClipChannel;
class AudioGroup;

class AudioHandle {
public:
    // Takes a source from the channel (on `host` when given), starts it and applies the volume.
    AudioHandle(bool loop, const std::shared_ptr<AudioClipChannel>& channel,
                plat::engine::Ref<plat::engine::SceneObject> host);

    bool Loop = false;
    float Volume = 1;
    plat::engine::Ref<plat::engine::AudioSource> Source;
    double StartTime = 0;  // game time in seconds when it started
    // The channel and group own their handles, so the handle only looks back at them.
    std::weak_ptr<AudioClipChannel> Channel;
    std::weak_ptr<AudioGroup> Group;

    void ApplyVolume();
    void SetMute(bool mute);
    bool IsFinished() const;
    bool IsPlaying() const;
    void Stop();
    void ClearSource();
};

using AudioHandlePtr = std::shared_ptr<AudioHandle>;

}  // namespace seekpix
