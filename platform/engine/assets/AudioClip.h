#pragma once
// A sound as the bundle stores it: the WAV file and its length. The audio device decodes the bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class AudioClip : public Asset {
public:

    AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> wav);

    float length() const { return length_; }
    std::span<const std::uint8_t> WavBytes() const { return wav_; }

protected:
    void ReleaseData() override;

private:
    float length_;
    std::vector<std::uint8_t> wav_;
};

}  // namespace plat::engine
