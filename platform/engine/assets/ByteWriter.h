#pragma once
// The writing side of ByteReader: little-endian values appended to a byte vector.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace plat::engine {

class ByteWriter {
public:
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteF32(float value);
    // Throws ArgumentException for a text longer than 65535 bytes.
    void WriteShortString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace plat::engine
