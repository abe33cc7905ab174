#pragma once
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/IAudioDevice.h"

namespace plat::sdl {

// The engine's voices on SDL_mixer channels. Every voice plays with endless loops and a non-looping one is
// given an expiry at the end of its pass; that is how a voice's loop flag can change while it plays, which
// the mixer cannot do otherwise.
class MixerAudioDevice final : public plat::engine::IAudioDevice {
public:
    // Opens the audio device; null when there is none (the engine keeps its silent device then), with one
    // warning in the log.
    static std::shared_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    void Start(plat::engine::AudioVoiceId voice, std::shared_ptr<const plat::engine::AudioSamples> samples,
               bool loop, float gain) override;
    void SetGain(plat::engine::AudioVoiceId voice, float gain) override;
    void SetLoop(plat::engine::AudioVoiceId voice, bool loop) override;
    void Stop(plat::engine::AudioVoiceId voice) override;

    // The application's pause and resume hold and continue every channel.
    void PauseAll();
    void ResumeAll();

    bool IsPlaying(plat::engine::AudioVoiceId voice) const;
    // The mixer volume of the voice's channel (0..128); -1 for a voice that is not playing.
    int ChannelVolume(plat::engine::AudioVoiceId voice) const;

private:
    MixerAudioDevice(int frequency, Uint16 format, int channels);

    struct Clip {
        std::shared_ptr<const plat::engine::AudioSamples> samples;
        std::vector<Uint8> pcm;  // converted to the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        Uint32 lengthMs = 0;
    };
    struct Voice {
        int channel = -1;
        Clip* clip = nullptr;
        Uint32 startTicks = 0;
    };
    Clip* ClipFor(const std::shared_ptr<const plat::engine::AudioSamples>& samples);
    // The voice's channel when the voice still owns it and plays.
    int LiveChannel(plat::engine::AudioVoiceId voice) const;
    void DropFinished();
    void Expire(const Voice& v, bool loop);

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<const plat::engine::AudioSamples*, std::unique_ptr<Clip>> clips_;
    std::unordered_map<plat::engine::AudioVoiceId, Voice> voices_;
    std::vector<plat::engine::AudioVoiceId> channelOwner_;
    Uint32 pausedAt_ = 0;
    bool paused_ = false;
};

}  // namespace plat::sdl
