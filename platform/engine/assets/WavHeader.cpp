#include "platform/engine/assets/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace plat::engine {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<WavHeader> WavHeader::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavHeader header;
    bool haveFormat = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = Le32(chunk + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || bytes.size() - body < 16) return std::nullopt;
            header.Channels = Le16(bytes.data() + body + 2);
            header.SampleRate = Le32(bytes.data() + body + 4);
            header.ByteRate = Le32(bytes.data() + body + 8);
            header.BitsPerSample = Le16(bytes.data() + body + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            // A data chunk that claims more than the file holds counts what is there.
            header.DataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(size, bytes.size() - body));
            return header;
        }
        const std::size_t next = body + size + (size & 1u);
        if (next <= at || next > bytes.size()) return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

}  // namespace plat::engine
