/*
 * Holds a sound's WAV bytes as a view plus an owner that keeps them alive, whether the clip was
 * given its own vector or a part of shared storage.
 */
#include "platform/engine/assets/AudioClip.h"

namespace plat::engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> wav)
    : Asset(std::move(name), AssetKind::Audio), length_(lengthSeconds) {
    auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(wav));
    // The view is set first, as held is empty after the move.
    wav_ = *held;
    owner_ = std::move(held);
}

AudioClip::AudioClip(std::string name, float lengthSeconds, std::span<const std::uint8_t> wav,
                     std::shared_ptr<const void> owner)
    : Asset(std::move(name), AssetKind::Audio), length_(lengthSeconds), owner_(std::move(owner)), wav_(wav) {}

void AudioClip::ReleaseData() {
    wav_ = {};
    owner_.reset();
}

}  // namespace plat::engine
