#include "platform/engine/assets/AudioClip.h"

namespace plat::engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> wav)
    : Asset(std::move(name), AssetKind::Audio), length_(lengthSeconds), wav_(std::move(wav)) {}

void AudioClip::ReleaseData() { std::vector<std::uint8_t>().swap(wav_); }

}  // namespace plat::engine
