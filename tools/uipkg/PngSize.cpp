/*
 * Takes a PNG's size from its first 24 bytes, without decoding pixels or verifying checksums.
 */
#include "tools/uipkg/PngSize.h"

#include <cstring>

namespace uipkg {

std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4), all big-endian.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // Each byte is widened before shifting, so high bytes stay unsigned; 00 00 01 2C gives 300.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The upper bound also keeps the casts to int in range.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace uipkg
