/*
 * Appends values to a growing byte vector in the layout ByteReader expects, building each from
 * single bytes so that the result doesn't depend on the machine's byte order.
 */
#include "platform/engine/assets/ByteWriter.h"

#include <bit>

#include "platform/engine/Exceptions.h"

namespace plat::engine {

void ByteWriter::WriteU8(std::uint8_t value) { bytes_.push_back(value); }

void ByteWriter::WriteU16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::WriteU32(std::uint32_t value) {
    // Lowest byte first: 0x12345678 is appended as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::WriteF32(float value) { WriteU32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::WriteShortString(std::string_view text) {
    // Checked before anything is appended, so a refused text leaves no stray length behind.
    if (text.size() > 0xFFFF) throw ArgumentException("text too long for a short string");
    WriteU16(static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

}  // namespace plat::engine
