#pragma once
// A binary package description whose header is made to fit its payload again after an edit: the length and
// the checksum rewritten, so that the edit reaches the payload's reader instead of the header's checks.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/toolkit/PackageBinaryCodec.h"

namespace packagetest {

inline std::vector<std::uint8_t> Resealed(std::vector<std::uint8_t> bytes) {
    using plat::toolkit::PackageBinaryCodec;
    if (bytes.size() < PackageBinaryCodec::kHeaderSize) return bytes;
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const std::span<const std::uint8_t> payload(bytes.data() + PackageBinaryCodec::kHeaderSize,
                                                bytes.size() - PackageBinaryCodec::kHeaderSize);
    put(10, static_cast<std::uint32_t>(payload.size()));
    put(14, PackageBinaryCodec::Checksum(payload));
    return bytes;
}

}  // namespace packagetest
