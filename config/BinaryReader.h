#pragma once
// A little-endian binary reader over an input stream, for streams that are read without a copy in memory.
// A BinaryStream built over one of these can read but never write.
#include <cstddef>
#include <cstdint>
#include <istream>

namespace seekpix {

class BinaryReader {
public:
    explicit BinaryReader(std::istream& input) : input_(&input) {}

    // Reads up to count bytes into dst and returns how many were read (fewer only at the end of the data).
    std::size_t ReadSome(void* dst, std::size_t count);
    // The next byte without taking it; false at the end of the data.
    bool PeekByte(std::uint8_t& out);

    std::istream& Input() { return *input_; }

private:
    std::istream* input_;
};

}  // namespace seekpix
