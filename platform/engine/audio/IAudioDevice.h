#pragma once
// The sound output a backend implements. Sources keep their own playing state from the engine clock and the
// clip length, so a device is a pure sink: it is told when a voice starts, changes or stops, and never asked
// whether something still plays. That keeps headless runs exact and lets a real device lag or drop voices
// without changing what the game sees.
#include <cstdint>
#include <memory>

#include "platform/engine/audio/AudioSamples.h"

namespace plat::engine {

using AudioVoiceId = std::uint64_t;  // chosen by the caller, unique for the process, never 0

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Whether the device does anything with the samples it is given. A device that plays nothing spares its
    // sources the decoding of whole clips (the music's are megabytes) that nobody would hear.
    virtual bool PlaysSamples() const { return true; }

    // Starts a voice from the first frame. gain is the final linear gain in [0, 1] (volume, mute and distance
    // already applied). The device keeps `samples` for as long as the voice plays.
    virtual void Start(AudioVoiceId voice, std::shared_ptr<const AudioSamples> samples, bool loop,
                       float gain) = 0;
    // Changes the gain of a started voice; unknown or finished voices are ignored.
    virtual void SetGain(AudioVoiceId voice, float gain) = 0;
    // Changes whether a started voice loops; unknown or finished voices are ignored.
    virtual void SetLoop(AudioVoiceId voice, bool loop) = 0;
    // Stops a voice; unknown or finished voices are ignored.
    virtual void Stop(AudioVoiceId voice) = 0;
};

}  // namespace plat::engine
