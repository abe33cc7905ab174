#pragma once
// The one reader of RIFF/WAVE files: the format fields and where the samples lie. The packer reads a sound's
// length from it and the audio decoder its samples, so both accept exactly the same files. The bytes come
// from content bundles, so every length and offset is checked against the data before it is used.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plat::engine {

struct WavHeader {
    static constexpr std::uint16_t FormatPcm = 1;
    static constexpr std::uint16_t FormatFloat = 3;

    std::uint16_t Format = 0;  // the sub-format of an extensible file
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint32_t ByteRate = 0;
    // The first data chunk; one that claims more than the file holds (a file cut on its way) is what is there.
    std::span<const std::uint8_t> Data;

    double LengthSeconds() const { return ByteRate ? static_cast<double>(Data.size()) / ByteRate : 0.0; }

    // None, with the reason in `problem`, unless the bytes are a RIFF/WAVE file with a "fmt " chunk and a
    // "data" chunk. Chunks may come in any order; the walk ends at a chunk that runs past the end.
    static std::optional<WavHeader> Read(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);
};

}  // namespace plat::engine
