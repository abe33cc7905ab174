#include "config/BinaryReader.h"

namespace seekpix {

std::size_t BinaryReader::ReadSome(void* dst, std::size_t count) {
    if (count == 0) return 0;
    input_->read(static_cast<char*>(dst), static_cast<std::streamsize>(count));
    const auto got = static_cast<std::size_t>(input_->gcount());
    // A short read sets the fail bit; later reads must still report the end of the data, not stop working.
    if (got < count) input_->clear(input_->rdstate() & ~std::ios::failbit);
    return got;
}

bool BinaryReader::PeekByte(std::uint8_t& out) {
    const auto c = input_->peek();
    if (c == std::char_traits<char>::eof()) {
        input_->clear(input_->rdstate() & ~(std::ios::failbit | std::ios::eofbit));
        return false;
    }
    out = static_cast<std::uint8_t>(c);
    return true;
}

}  // namespace seekpix
