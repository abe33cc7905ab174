#pragma once
// The device of headless runs and tests: plays nothing, remembers nothing.
#include "platform/engine/audio/IAudioDevice.h"

namespace plat::engine {

class SilentAudioDevice final : public IAudioDevice {
public:
    bool PlaysSamples() const override { return false; }
    void Start(AudioVoiceId, std::shared_ptr<const AudioSamples>, bool, float) override {}
    void SetGain(AudioVoiceId, float) override {}
    void SetLoop(AudioVoiceId, bool) override {}
    void Stop(AudioVoiceId) override {}
};

}  // namespace plat::engine
