/*
 * Plays engine voices on mixer channels. Start converts the samples to the device's format once,
 * caches them as a clip, plays the clip on a free channel and records the voice on both sides:
 * voices_ maps voice to channel, channelOwner_ maps channel to voice. Later calls go through
 * LiveChannel, which trusts a voice's channel only while both sides agree. Finished voices and
 * unused clips are swept at the next Start, not when they end.
 */
#include "platform/backend/sdl/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <alsa/error.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/engine/Debug.h"

namespace plat::sdl {

using plat::engine::AudioSamples;
using plat::engine::AudioVoiceId;

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the sound library writes each failed attempt of its ALSA backend to
// standard error, eight lines of configuration errors; the game runs silent then and says so in one line.
class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(IgnoreAlsaError); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

void WarnSilent(const std::string& why) {
    // Lives as long as the process, so repeated failed opens still log once.
    static bool warned = false;
    if (warned) return;
    warned = true;
    plat::engine::Debug::LogWarning("no sound device (" + why + "); running silent");
}

}  // namespace

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    // Must stay in scope over both opening calls; the default ALSA handler returns on every exit
    // path.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnSilent(SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        WarnSilent(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than requested, and clips must be converted to
    // the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::shared_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {
    // One entry per mixer channel, indexed by channel number; 0 means no owner, which is why Start
    // refuses voice 0.
    channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(16)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop first because they read the clips' memory, which is released after them.
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : clips_) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Clip* MixerAudioDevice::ClipFor(const std::shared_ptr<const AudioSamples>& samples) {
    // Keyed by address. The clip shares ownership of its samples, so the address cannot be reused
    // by other samples while the entry exists.
    if (auto it = clips_.find(samples.get()); it != clips_.end()) return it->second.get();
    if (samples->channels <= 0 || samples->frequency <= 0 || samples->pcm.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(samples->channels), samples->frequency, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0)
        return nullptr;
    auto clip = std::make_unique<Clip>();
    clip->samples = samples;
    int bytes = static_cast<int>(samples->frameCount() * static_cast<std::size_t>(samples->channels) * 2);
    cvt.len = bytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input; it is cut to the real length afterwards.
    clip->pcm.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(clip->pcm.data(), samples->pcm.data(), static_cast<std::size_t>(bytes));
    cvt.buf = clip->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    clip->pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    // The chunk borrows the pcm memory without copying it, so pcm must not be resized from here
    // on, and Mix_FreeChunk leaves it to the vector.
    clip->chunk = Mix_QuickLoad_RAW(clip->pcm.data(), static_cast<Uint32>(clip->pcm.size()));
    if (!clip->chunk) return nullptr;
    clip->lengthMs = static_cast<Uint32>(std::lround(samples->lengthSeconds() * 1000.0));
    return clips_.emplace(samples.get(), std::move(clip)).first->second.get();
}

// A channel number alone proves nothing, since the mixer may have given the channel to a later
// voice; the owner entry tells. A paused channel still counts as playing.
int MixerAudioDevice::LiveChannel(AudioVoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    int ch = it->second.channel;
    if (ch < 0 || static_cast<std::size_t>(ch) >= channelOwner_.size() || channelOwner_[static_cast<std::size_t>(ch)] != voice)
        return -1;
    return Mix_Playing(ch) ? ch : -1;
}

void MixerAudioDevice::DropFinished() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (LiveChannel(it->first) < 0) {
            int ch = it->second.channel;
            // Clears the entry only if this voice still owns it; a newer voice's claim must
            // survive.
            if (ch >= 0 && channelOwner_[static_cast<std::size_t>(ch)] == it->first)
                channelOwner_[static_cast<std::size_t>(ch)] = 0;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // A clip goes once no voice plays it and the engine has let go of its samples.
    for (auto it = clips_.begin(); it != clips_.end();) {
        bool used = std::any_of(voices_.begin(), voices_.end(), [&](auto& v) { return v.second.clip == it->second.get(); });
        // A count of 1 is the clip's own reference. Finished voices were erased above, so they no
        // longer hold a clip back.
        if (!used && it->second->samples.use_count() == 1) {
            Mix_FreeChunk(it->second->chunk);
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerAudioDevice::Expire(const Voice& v, bool loop) {
    if (loop || v.clip->lengthMs == 0) {
        Mix_ExpireChannel(v.channel, 0);  // no expiry: loops until stopped
        return;
    }
    Uint32 played = SDL_GetTicks() - v.startTicks;
    // Time left in the current pass: a 1000 ms clip started 2300 ms ago is 300 ms into its third
    // pass, so it expires in 700 ms.
    Uint32 left = v.clip->lengthMs - played % v.clip->lengthMs;
    Mix_ExpireChannel(v.channel, static_cast<int>(std::max<Uint32>(left, 1)));
}

void MixerAudioDevice::Start(AudioVoiceId voice, std::shared_ptr<const AudioSamples> samples, bool loop, float gain) {
    if (!samples || voice == 0) return;
    Stop(voice);
    // Runs before ClipFor, as a new clip has no voice yet. The samples argument holds a reference,
    // so a cached clip about to be replayed is kept.
    DropFinished();
    Clip* clip = ClipFor(samples);
    if (!clip) return;
    // Loops endlessly on the first free channel; Expire below sets the end of a voice that does
    // not loop.
    int ch = Mix_PlayChannel(-1, clip->chunk, -1);
    if (ch < 0) {
        // All channels busy: make room rather than drop the sound.
        int n = Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2);
        // The owner table grows with the channels, for example from 16 to 32, to keep every
        // channel number a valid index.
        channelOwner_.resize(static_cast<std::size_t>(n), 0);
        ch = Mix_PlayChannel(-1, clip->chunk, -1);
        if (ch < 0) return;
    }
    // Gain is clamped to 0..1 and scaled to the mixer's range: 0.5 becomes 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelOwner_[static_cast<std::size_t>(ch)] = voice;
    Voice v{ch, clip, SDL_GetTicks()};
    voices_[voice] = v;
    Expire(v, loop);
}

void MixerAudioDevice::SetGain(AudioVoiceId voice, float gain) {
    int ch = LiveChannel(voice);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::SetLoop(AudioVoiceId voice, bool loop) {
    if (LiveChannel(voice) >= 0) Expire(voices_.at(voice), loop);
}

void MixerAudioDevice::Stop(AudioVoiceId voice) {
    int ch = LiveChannel(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelOwner_[static_cast<std::size_t>(ch)] = 0;
    }
    voices_.erase(voice);
}

void MixerAudioDevice::PauseAll() {
    // A second pause must not move pausedAt_, or the time held before it would be lost.
    if (paused_) return;
    paused_ = true;
    // The mixer marks a paused channel with the tick count of the pause, and a mark of 0 reads as "not
    // paused": a pause in the first millisecond after the audio started would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    pausedAt_ = SDL_GetTicks();
    Mix_Pause(-1);
}

void MixerAudioDevice::ResumeAll() {
    if (!paused_) return;
    paused_ = false;
    // The mixer moves its expiries by the pause; the voices' pass positions move with them.
    Uint32 held = SDL_GetTicks() - pausedAt_;
    // With a start at 1000 and a pause from 5000 to 8000, the start becomes 4000; otherwise Expire
    // would count the 3000 ms of silence as played.
    for (auto& [id, v] : voices_) v.startTicks += held;
    Mix_Resume(-1);
}

bool MixerAudioDevice::IsPlaying(AudioVoiceId voice) const { return LiveChannel(voice) >= 0; }

int MixerAudioDevice::ChannelVolume(AudioVoiceId voice) const {
    int ch = LiveChannel(voice);
    // A volume of -1 only queries the channel.
    return ch >= 0 ? Mix_Volume(ch, -1) : -1;
}

}  // namespace plat::sdl
