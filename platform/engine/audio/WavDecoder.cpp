#include "platform/engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::optional<AudioSamples> Refuse(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

std::int16_t SampleAt(const std::uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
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

}  // namespace

std::optional<AudioSamples> WavDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* problem) {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Refuse(problem, "not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t frequency = 0;
    const std::uint8_t* pcm = nullptr;
    std::size_t pcmSize = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = data + at;
        const std::size_t declared = U32(chunk + 4);
        const std::size_t available = size - at - 8;
        // A data chunk cut short (a file truncated on its way) still gives what it holds.
        const std::size_t chunkSize = std::min(declared, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return Refuse(problem, "format chunk too short");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            frequency = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == FormatExtensible && chunkSize >= 26) format = U16(chunk + 8 + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !pcm) {
            pcm = chunk + 8;
            pcmSize = chunkSize;
        }
        if (declared > available) break;
        at += 8 + declared + (declared & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return Refuse(problem, "no format chunk");
    if (!pcm) return Refuse(problem, "no data chunk");
    const bool isFloat = format == FormatFloat;
    if (format != FormatPcm && !isFloat) return Refuse(problem, "not PCM or float samples");
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return Refuse(problem, "unsupported sample size");
    if (channels == 0 || channels > MaxChannels) return Refuse(problem, "unsupported channel count");
    if (frequency == 0 || frequency > 384000) return Refuse(problem, "unsupported sample rate");

    const std::size_t sampleBytes = bits / 8u;
    const std::size_t frameBytes = sampleBytes * channels;
    const std::size_t frames = pcmSize / frameBytes;
    AudioSamples samples;
    samples.channels = channels;
    samples.frequency = static_cast<int>(frequency);
    samples.pcm.resize(frames * channels);
    for (std::size_t i = 0; i < samples.pcm.size(); ++i)
        samples.pcm[i] = SampleAt(pcm + i * sampleBytes, bits, isFloat);
    return samples;
}

}  // namespace plat::engine
