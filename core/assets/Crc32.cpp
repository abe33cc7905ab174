#include "core/assets/Crc32.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace seekpix {
namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7u;
constexpr std::size_t Slice = 16;

// Tables[0] is the byte-wise table of the definition; Tables[k] advances a byte through k further zero bytes.
// Sixteen bytes then fold in one step of sixteen independent lookups instead of a chain of sixteen, and the
// sixteen tables (16 KiB) stay in the first-level cache.
constexpr std::array<std::array<std::uint32_t, 256>, Slice> BuildTables() {
    std::array<std::array<std::uint32_t, 256>, Slice> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ Polynomial : crc << 1;
        tables[0][i] = crc;
    }
    for (std::size_t k = 1; k < Slice; ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] << 8) ^ tables[0][tables[k - 1][i] >> 24];
    return tables;
}

constexpr auto Tables = BuildTables();

std::uint32_t BigEndian32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// The table-driven CRC from a given register: the tail of a long run, and every short one (asset paths).
std::uint32_t TableCrc(std::uint32_t crc, const unsigned char* bytes, std::size_t size) {
    std::size_t i = 0;
    for (; i + Slice <= size; i += Slice) {
        const unsigned char* p = bytes + i;
        // The register meets the first four bytes; each byte is then moved through the zero bytes that
        // follow it in the block by its own table.
        const std::uint32_t head = crc ^ BigEndian32(p);
        crc = Tables[15][head >> 24] ^ Tables[14][(head >> 16) & 0xFF] ^ Tables[13][(head >> 8) & 0xFF] ^
              Tables[12][head & 0xFF] ^ Tables[11][p[4]] ^ Tables[10][p[5]] ^ Tables[9][p[6]] ^ Tables[8][p[7]] ^
              Tables[7][p[8]] ^ Tables[6][p[9]] ^ Tables[5][p[10]] ^ Tables[4][p[11]] ^ Tables[3][p[12]] ^
              Tables[2][p[13]] ^ Tables[1][p[14]] ^ Tables[0][p[15]];
    }
    for (; i + 4 <= size; i += 4) {
        const std::uint32_t head = crc ^ BigEndian32(bytes + i);
        crc = Tables[3][head >> 24] ^ Tables[2][(head >> 16) & 0xFF] ^ Tables[1][(head >> 8) & 0xFF] ^
              Tables[0][head & 0xFF];
    }
    for (; i < size; ++i) crc = Tables[0][(crc >> 24) ^ bytes[i]] ^ (crc << 8);
    return crc;
}

#if defined(__x86_64__)
// Long runs fold with carry-less multiplication. The message is a polynomial over GF(2), its first bit the
// highest power (the variant is not reflected, so a 16-byte block is read big-endian into one register).
// A register R standing for everything before the next 64 bytes is moved past them as R * x^512, which is
// congruent mod P to H * (x^576 mod P) + L * (x^512 mod P) for its 64-bit halves H and L: two
// multiplications per 16 bytes, on four independent registers. The last register's CRC, R * x^32 mod P,
// is what the table gives for its 16 bytes from a zero register; the tail goes on through the table.
constexpr std::size_t FoldMinimum = 128;  // below this the table is as fast, without the set-up

// x^n mod P, as the 32 low coefficients.
constexpr std::uint64_t PowerOfXMod(int n) {
    std::uint32_t r = 1;
    for (int i = 0; i < n; ++i) r = (r & 0x80000000u) ? (r << 1) ^ Polynomial : r << 1;
    return r;
}

// 16 message bytes as one register, the first byte highest.
__attribute__((target("pclmul,ssse3"))) __m128i LoadBigEndian(const unsigned char* p) {
    const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), reverse);
}

__attribute__((target("pclmul,ssse3"))) __m128i Fold(__m128i r, __m128i constants, __m128i next) {
    const __m128i high = _mm_clmulepi64_si128(r, constants, 0x11);
    const __m128i low = _mm_clmulepi64_si128(r, constants, 0x00);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

__attribute__((target("pclmul,ssse3"))) std::uint32_t FoldingCrc(const unsigned char* bytes, std::size_t size) {
    const auto load = LoadBigEndian;
    const __m128i by64 = _mm_set_epi64x(static_cast<long long>(PowerOfXMod(576)), static_cast<long long>(PowerOfXMod(512)));
    const __m128i by16 = _mm_set_epi64x(static_cast<long long>(PowerOfXMod(192)), static_cast<long long>(PowerOfXMod(128)));

    // The initial register 0xFFFFFFFF meets the first 32 bits of the message.
    __m128i r0 = _mm_xor_si128(load(bytes), _mm_set_epi32(-1, 0, 0, 0));
    __m128i r1 = load(bytes + 16);
    __m128i r2 = load(bytes + 32);
    __m128i r3 = load(bytes + 48);
    std::size_t i = 64;
    for (; i + 64 <= size; i += 64) {
        r0 = Fold(r0, by64, load(bytes + i));
        r1 = Fold(r1, by64, load(bytes + i + 16));
        r2 = Fold(r2, by64, load(bytes + i + 32));
        r3 = Fold(r3, by64, load(bytes + i + 48));
    }
    __m128i r = Fold(Fold(Fold(r0, by16, r1), by16, r2), by16, r3);
    for (; i + 16 <= size; i += 16) r = Fold(r, by16, load(bytes + i));

    alignas(16) unsigned char last[16];
    const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    _mm_store_si128(reinterpret_cast<__m128i*>(last), _mm_shuffle_epi8(r, reverse));
    return TableCrc(TableCrc(0, last, sizeof last), bytes + i, size - i);
}

bool CanFold() {
    static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3");
    return supported;
}
#endif

}  // namespace

std::uint32_t Crc32::Compute(std::string_view text) { return Compute(text.data(), text.size()); }

std::uint32_t Crc32::Compute(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
#if defined(__x86_64__)
    if (size >= FoldMinimum && CanFold()) return FoldingCrc(bytes, size);
#endif
    return TableCrc(0xFFFFFFFFu, bytes, size);
}

}  // namespace seekpix
