#pragma once
// The 16-byte decimal of the binary stream: a 96-bit unsigned magnitude, a power-of-ten scale and a sign.
// Config data never does arithmetic on it; the stream only carries it, so it is kept as its four words.
#include <cstdint>

namespace seekpix {

struct Decimal {
    std::uint32_t Low = 0;
    std::uint32_t Mid = 0;
    std::uint32_t High = 0;
    // Bits 16-23: the scale (0 to 28); bit 31: the sign; every other bit zero.
    std::uint32_t Flags = 0;

    static constexpr std::uint32_t ScaleMask = 0x00FF0000u;
    static constexpr std::uint32_t SignMask = 0x80000000u;
    static constexpr int MaxScale = 28;

    int Scale() const { return static_cast<int>((Flags & ScaleMask) >> 16); }
    bool IsNegative() const { return (Flags & SignMask) != 0; }
    // Whether the flags word is one that a decimal can have.
    bool HasValidFlags() const { return (Flags & ~(ScaleMask | SignMask)) == 0 && Scale() <= MaxScale; }

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace seekpix
