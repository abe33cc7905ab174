#pragma once
// A bounds-checked little-endian reader over a byte span, for the fixed binary formats of the asset layer.
// Every read past the end throws EndOfDataException; nothing is ever read outside the span.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace plat::engine {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    float ReadF32();
    // Length-prefixed (u16) text.
    std::string ReadShortString();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace plat::engine
