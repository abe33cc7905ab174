#include "core/assets/Crc32.h"

#include <array>

namespace seekpix {
namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7u;

// Tables[0] is the byte-wise table of the definition; Tables[k] advances a byte through k further zero bytes,
// so four bytes can be folded in one step with four independent lookups instead of a chain of four.
constexpr std::array<std::array<std::uint32_t, 256>, 4> BuildTables() {
    std::array<std::array<std::uint32_t, 256>, 4> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ Polynomial : crc << 1;
        tables[0][i] = crc;
    }
    for (std::size_t k = 1; k < 4; ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] << 8) ^ tables[0][tables[k - 1][i] >> 24];
    return tables;
}

constexpr auto Tables = BuildTables();

}  // namespace

std::uint32_t Crc32::Compute(std::string_view text) { return Compute(text.data(), text.size()); }

std::uint32_t Crc32::Compute(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        crc ^= (static_cast<std::uint32_t>(bytes[i]) << 24) | (static_cast<std::uint32_t>(bytes[i + 1]) << 16) |
               (static_cast<std::uint32_t>(bytes[i + 2]) << 8) | bytes[i + 3];
        crc = Tables[3][crc >> 24] ^ Tables[2][(crc >> 16) & 0xFF] ^ Tables[1][(crc >> 8) & 0xFF] ^ Tables[0][crc & 0xFF];
    }
    for (; i < size; ++i) crc = Tables[0][(crc >> 24) ^ bytes[i]] ^ (crc << 8);
    return crc;
}

}  // namespace seekpix
