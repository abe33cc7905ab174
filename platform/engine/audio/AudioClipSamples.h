#pragma once
// The decoded samples of an audio clip, decoded once and shared by every source that plays the clip for as
// long as any of them (or the device) still holds them.
#include <memory>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSamples.h"

namespace plat::engine {

class AudioClipSamples {
public:
    // None for a clip whose bytes cannot be decoded (reported once to the engine log) or that was unloaded.
    static std::shared_ptr<const AudioSamples> For(const AudioClip& clip);
    // Whether For would give samples, found from the clip's header without decoding it; an undecodable clip
    // is reported once, as For reports it.
    static bool Check(const AudioClip& clip);
};

}  // namespace plat::engine
