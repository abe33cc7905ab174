/*
 * Holds the current device in a function-local static, created silent on first use, so there is
 * always one to return.
 */
#include "platform/engine/audio/AudioOutput.h"

#include <atomic>

#include "platform/engine/audio/SilentAudioDevice.h"

namespace plat::engine {
namespace {

std::shared_ptr<IAudioDevice>& Current() {
    static std::shared_ptr<IAudioDevice> device = std::make_shared<SilentAudioDevice>();
    return device;
}

}  // namespace

void AudioOutput::Install(std::shared_ptr<IAudioDevice> device) {
    Current() = device ? std::move(device) : std::make_shared<SilentAudioDevice>();
}

IAudioDevice& AudioOutput::Device() { return *Current(); }

AudioVoiceId AudioOutput::NextVoiceId() {
    // Atomic, so calls from different threads still get different ids.
    static std::atomic<AudioVoiceId> next{1};
    return next.fetch_add(1);
}

}  // namespace plat::engine
