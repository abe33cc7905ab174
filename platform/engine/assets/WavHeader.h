#pragma once
// The format fields of a RIFF/WAVE file, enough to know a sound's length without decoding it.
#include <cstdint>
#include <optional>
#include <span>

namespace plat::engine {

struct WavHeader {
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint32_t ByteRate = 0;
    std::uint32_t DataBytes = 0;

    double LengthSeconds() const { return ByteRate ? static_cast<double>(DataBytes) / ByteRate : 0.0; }

    // None unless the bytes are a RIFF/WAVE file with a "fmt " chunk before a "data" chunk.
    static std::optional<WavHeader> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace plat::engine
