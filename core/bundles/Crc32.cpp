/*
 * Computes a table-driven CRC-32, highest bit first, starting from all ones and without a final
 * inversion, so results differ from zlib's crc32. Empty input gives 0xFFFFFFFF.
 */
#include "core/bundles/Crc32.h"

#include <array>

namespace seekpix {
namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7u;

constexpr std::array<std::uint32_t, 256> BuildTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        // For i = 1, seven shifts reach the top bit and the eighth leaves Polynomial itself in
        // table[1].
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ Polynomial : crc << 1;
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = BuildTable();

}  // namespace

std::uint32_t Crc32::Compute(std::string_view text) { return Compute(text.data(), text.size()); }

std::uint32_t Crc32::Compute(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = Table[(crc >> 24) ^ bytes[i]] ^ (crc << 8);
    return crc;
}

}  // namespace seekpix
