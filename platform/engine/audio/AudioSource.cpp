#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioClipSamples.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioOutput.h"

namespace plat::engine {
namespace {

// Game time is a sum of frame times, so a clip of 0.5 s started at a frame ends a hair after the 30th frame
// of 1/60 s; counting the last microsecond as the end keeps "plays for exactly its length" true.
constexpr double EndTolerance = 1e-6;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    samples_.reset();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    PushGain();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PushGain();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    if (!loop && isPlaying()) {
        // The pass under way finishes: count this pass as having started where it did.
        const double length = ClipLength();
        startTime_ = Time::time() - std::fmod(Time::time() - startTime_, length);
    }
    loop_ = loop;
    if (voice_) AudioOutput::Device().SetLoop(voice_, loop);
}

void AudioSource::SetEnabled(bool enabled) {
    if (!enabled) Stop();
    Component::SetEnabled(enabled);
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || ClipLength() <= 0) return;
    voice_ = AudioOutput::NextVoiceId();
    startTime_ = Time::time();
    // A device that plays nothing is handed no voice, so the clip is only checked, never decoded.
    if (!samples_) {
        if (AudioOutput::Device().PlaysSamples())
            samples_ = AudioClipSamples::For(*clip_);
        else
            AudioClipSamples::Check(*clip_);
    }
    sentGain_ = EffectiveGain();
    if (samples_) AudioOutput::Device().Start(voice_, samples_, loop_, sentGain_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    AudioOutput::Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!voice_ || !isActiveAndEnabled()) return false;
    return loop_ || Time::time() - startTime_ < ClipLength() - EndTolerance;
}

double AudioSource::time() const {
    if (!isPlaying()) return 0;
    return std::fmod(Time::time() - startTime_, ClipLength());
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0;
    float fade = 1;
    const AudioListener* listener = spatialBlend > 0 ? AudioListener::Current() : nullptr;
    if (listener) {
        const Vector3 d = transform().position() - listener->transform().position();
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const float nearest = std::max(minDistance, 0.0f);
        const float farthest = std::max(maxDistance, nearest);
        if (distance <= nearest) {
            fade = 1;
        } else if (rolloffMode == AudioRolloffMode::Linear) {
            fade = farthest > nearest ? std::clamp((farthest - distance) / (farthest - nearest), 0.0f, 1.0f) : 0.0f;
        } else {
            fade = nearest / std::min(distance, farthest);
        }
    }
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    return volume_ * ((1 - blend) + blend * fade);
}

void AudioSource::Start() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::Update() {
    // Objects and the listener move; the fade follows them once per frame.
    if (voice_ && spatialBlend > 0) PushGain();
}

void AudioSource::OnDestroy() { Stop(); }

double AudioSource::ClipLength() const { return clip_ && clip_->IsLoaded() ? clip_->length() : 0.0; }

void AudioSource::PushGain() {
    if (!voice_) return;
    const float gain = EffectiveGain();
    if (gain == sentGain_) return;
    sentGain_ = gain;
    if (samples_) AudioOutput::Device().SetGain(voice_, gain);
}

}  // namespace plat::engine
