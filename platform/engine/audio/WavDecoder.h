#pragma once
// Reads a RIFF/WAVE file (through WavHeader) into the device's PCM form: 8-, 16-, 24- and 32-bit integer PCM
// and 32-bit float, up to MaxChannels channels, any rate up to 384 kHz.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/engine/audio/AudioSamples.h"

namespace plat::engine {

class WavDecoder {
public:
    // The samples, or none with the reason in `problem` when the bytes are not a WAV file this can read.
    static std::optional<AudioSamples> Decode(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);
    // Whether Decode would give samples, with the reason in `problem` when not; reads the header only.
    static bool CanDecode(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);

    static constexpr int MaxChannels = 8;
};

}  // namespace plat::engine
