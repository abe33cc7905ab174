#pragma once
// A sound as the bundle stores it: the WAV file and its length. The audio device decodes the bytes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class AudioClip : public Asset {
public:

    AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> wav);
    // The WAV file where it lies in `owner` (a bundle's file), which the clip keeps while it holds the bytes:
    // a clip of megabytes is not copied just to be loaded.
    AudioClip(std::string name, float lengthSeconds, std::span<const std::uint8_t> wav,
              std::shared_ptr<const void> owner);

    float length() const { return length_; }
    std::span<const std::uint8_t> WavBytes() const { return wav_; }

protected:
    void ReleaseData() override;

private:
    float length_;
    std::shared_ptr<const void> owner_;
    std::span<const std::uint8_t> wav_;
};

}  // namespace plat::engine
