/*
 * Starts a clip as a new, non-looping voice on the output device once the sound setting, gain and
 * decoding checks have passed.
 */
#include "platform/toolkit/UISound.h"

#include <algorithm>

#include "platform/engine/audio/AudioClipSamples.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/toolkit/UIConfig.h"

namespace plat::toolkit {

void UISound::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale) {
    if (!clip || !UIConfig::soundEnabled) return;
    // The product is clamped: volume 0.8 with scale 2 gives 1, not 1.6.
    const float gain = std::clamp(UIConfig::soundVolume * volumeScale, 0.0f, 1.0f);
    if (gain <= 0) return;
    auto samples = engine::AudioClipSamples::For(*clip);
    if (!samples) return;
    engine::AudioOutput::Device().Start(engine::AudioOutput::NextVoiceId(), std::move(samples), false, gain);
}

}  // namespace plat::toolkit
