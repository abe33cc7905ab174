#pragma once
// The CRC-32 that keys assets (by path) and bundles (by file name). It is the MSB-first variant with no
// reflection and no final XOR; the packer and the game must agree on it bit for bit, so both use this one.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace seekpix {

class Crc32 {
public:
    // CRC of the text's UTF-8 bytes. The empty text gives 0xFFFFFFFF.
    static std::uint32_t Compute(std::string_view text);
    static std::uint32_t Compute(const void* data, std::size_t size);
};

}  // namespace seekpix
