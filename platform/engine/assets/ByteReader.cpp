/*
 * Decodes little-endian values from a byte span; the other reads all go through ReadBytes, which
 * does the bounds check and advances the position.
 */
#include "platform/engine/assets/ByteReader.h"

#include <bit>
#include <cstring>

#include "platform/engine/Exceptions.h"

namespace plat::engine {

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    // Comparing with what remains avoids the overflow that position_ + count could have. A refused
    // read leaves the position unchanged.
    if (count > Remaining()) throw EndOfDataException("read past the end of the data");
    auto out = data_.subspan(position_, count);
    position_ += count;
    return out;
}

std::uint8_t ByteReader::ReadU8() { return ReadBytes(1)[0]; }

std::uint16_t ByteReader::ReadU16() {
    auto b = ReadBytes(2);
    // The low byte comes first: 34 12 reads as 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ByteReader::ReadU32() {
    auto b = ReadBytes(4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

float ByteReader::ReadF32() { return std::bit_cast<float>(ReadU32()); }

std::string ByteReader::ReadShortString() {
    const std::uint16_t length = ReadU16();
    auto bytes = ReadBytes(length);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace plat::engine
