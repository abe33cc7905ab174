/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples. Both public methods go through
 * the same header check, so a file that CanDecode accepts is not refused by Decode for its header.
 * Decode then works out how many whole frames the data holds and converts them, through a direct
 * loop for 16-bit integers and through SampleAt for every other layout.
 */
#include "platform/engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/assets/WavHeader.h"

namespace plat::engine {
namespace {

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Wider integers keep their top 16 bits and lose the rest without rounding. 8-bit WAV samples are
// unsigned around 128, so 128 becomes 0, 255 becomes 32512 and 0 becomes -32768. Floats are
// clamped first, so 1.5 gives 32767 rather than overflowing, and NaN or infinity becomes silence.
std::int16_t SampleAt(const std::uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        // Copied rather than cast, since the sample may lie at an address not aligned for a float.
        std::memcpy(&f, p, sizeof f);
        if (!std::isfinite(f)) f = 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
        case 8: return static_cast<std::int16_t>((int(p[0]) - 128) * 256);
        case 16: return static_cast<std::int16_t>(U16(p));
        case 24: return static_cast<std::int16_t>(U16(p + 1));
        default: return static_cast<std::int16_t>(U16(p + 2));  // 32: the top 16 bits
    }
}

// The header of a file whose samples this decoder reads; none, with the reason, otherwise.
std::optional<WavHeader> Decodable(std::span<const std::uint8_t> bytes, std::string* problem) {
    std::optional<WavHeader> header = WavHeader::Read(bytes, problem);
    if (!header) return std::nullopt;
    const std::uint16_t bits = header->BitsPerSample;
    const std::uint16_t channels = header->Channels;
    const bool isFloat = header->Format == WavHeader::FormatFloat;
    // Stays null while the header is acceptable. The size and channel checks also keep Decode from
    // dividing by a frame size of zero.
    const char* refusal = nullptr;
    if (header->Format != WavHeader::FormatPcm && !isFloat)
        refusal = "not PCM or float samples";
    else if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        refusal = "unsupported sample size";
    else if (channels == 0 || channels > WavDecoder::MaxChannels)
        refusal = "unsupported channel count";
    else if (header->SampleRate == 0 || header->SampleRate > 384000)
        refusal = "unsupported sample rate";
    if (!refusal) return header;
    if (problem) *problem = refusal;
    return std::nullopt;
}

}  // namespace

bool WavDecoder::CanDecode(std::span<const std::uint8_t> bytes, std::string* problem) {
    return Decodable(bytes, problem).has_value();
}

std::optional<AudioSamples> WavDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* problem) {
    const std::optional<WavHeader> header = Decodable(bytes, problem);
    if (!header) return std::nullopt;
    const std::uint16_t bits = header->BitsPerSample;
    const std::uint16_t channels = header->Channels;
    const bool isFloat = header->Format == WavHeader::FormatFloat;

    const std::size_t sampleBytes = bits / 8u;
    const std::size_t frameBytes = sampleBytes * channels;
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
    // give 2 frames and leave 2 bytes unread.
    const std::size_t frames = header->Data.size() / frameBytes;
    AudioSamples samples;
    samples.channels = channels;
    samples.frequency = static_cast<int>(header->SampleRate);
    const std::uint8_t* data = header->Data.data();
    if (bits == 16 && !isFloat) {
        // The common case (every clip the build makes): little-endian 16-bit samples are the samples
        // themselves, taken in one pass that the compiler vectorises, instead of one call per sample.
        samples.pcm.resize(frames * channels);
        std::int16_t* out = samples.pcm.data();
        for (std::size_t i = 0; i < samples.pcm.size(); ++i) out[i] = static_cast<std::int16_t>(U16(data + 2 * i));
        return samples;
    }
    samples.pcm.resize(frames * channels);
    for (std::size_t i = 0; i < samples.pcm.size(); ++i) samples.pcm[i] = SampleAt(data + i * sampleBytes, bits, isFloat);
    return samples;
}

}  // namespace plat::engine
