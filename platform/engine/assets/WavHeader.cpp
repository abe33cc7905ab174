/*
 * Walks the chunks of a RIFF/WAVE file, collecting format fields and a view of the samples. Data
 * points into the caller's bytes, which must outlive the header.
 */
#include "platform/engine/assets/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace plat::engine {
namespace {

constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Built byte by byte, so neither host byte order nor alignment matters.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<WavHeader> Refuse(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(std::span<const std::uint8_t> bytes, std::string* problem) {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Refuse(problem, "not a RIFF/WAVE file");
    WavHeader header;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    // Padding can carry `at` one past the end; this test then stops the walk before the
    // subtraction below could wrap.
    while (at + 8 <= size) {
        const std::uint8_t* chunk = data + at;
        const std::size_t declared = Le32(chunk + 4);
        const std::size_t available = size - at - 8;
        // A chunk declaring 1000 bytes with 600 left is read as 600.
        const std::size_t chunkSize = std::min(declared, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return Refuse(problem, "format chunk too short");
            header.Format = Le16(chunk + 8);
            header.Channels = Le16(chunk + 10);
            header.SampleRate = Le32(chunk + 12);
            header.ByteRate = Le32(chunk + 16);
            header.BitsPerSample = Le16(chunk + 22);
            // An extensible header keeps its real format in the first two bytes of the sub-format
            // field, at offset 24, hence the 26 bytes needed. A shorter one keeps the extensible
            // code.
            if (header.Format == FormatExtensible && chunkSize >= 26) header.Format = Le16(chunk + 8 + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            header.Data = bytes.subspan(at + 8, chunkSize);
            haveData = true;
        }
        if (declared > available) break;
        // A declared size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + declared + (declared & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return Refuse(problem, "no format chunk");
    if (!haveData) return Refuse(problem, "no data chunk");
    return header;
}

}  // namespace plat::engine
