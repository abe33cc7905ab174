#pragma once
// Small WAV files for audio tests.
#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A WAV file of the given format whose data chunk holds `data`.
inline std::vector<std::uint8_t> WavFile(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                                         std::uint16_t bits, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    PutU32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, format);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * bits / 8);
    PutU16(out, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(out, bits);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Mono 16-bit silence of the given number of frames at 1000 frames per second.
inline std::vector<std::uint8_t> SilentWav(std::size_t frames) {
    return WavFile(1, 1, 1000, 16, std::vector<std::uint8_t>(frames * 2, 0));
}

}  // namespace enginetest
