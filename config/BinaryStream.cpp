/*
 * Reads and writes typed binary data over one of three sources, chosen by the constructor: a
 * private copy of bytes in memory, a caller's file stream, or a read-only reader. Reads come down
 * to a few raw calls (exact read, take a byte, peek a byte) that branch on the source, and the
 * scalar, text and array reads are built on them; writes funnel through WriteRaw. In memory, pos_
 * is shared by reads and writes, and length_ marks the end of the data, which may lie before the
 * end of the buffer. Counts read from the data are checked against what is left where that is
 * known, so that a corrupt count fails as end of data instead of allocating for it. Seeking,
 * length and buffer access exist for memory only.
 */
#include "config/BinaryStream.h"

#include <algorithm>
#include <istream>
#include <limits>

#include "platform/engine/Utf8.h"

namespace seekpix {

using plat::engine::ArgumentException;
using plat::engine::ArgumentOutOfRangeException;
using plat::engine::EndOfDataException;
using plat::engine::FormatException;
using plat::engine::InvalidDataException;
using plat::engine::InvalidStateException;
using plat::engine::OverflowException;
using plat::engine::Utf8;

namespace {

// The largest count that fits the two-byte prefix of the short forms; what it counts, bytes or
// UTF-16 units, depends on the writer.
constexpr std::size_t MaxShortCount = std::numeric_limits<std::uint16_t>::max();
// Reads of unknown length from a file or a reader grow in steps of this size, so that a count that the data
// does not back never allocates more than it has read.
constexpr std::size_t ChunkSize = 64 * 1024;

// The stream's texts come back as the bytes decoded and re-encoded, each broken sequence replaced by U+FFFD;
// a valid text comes back unchanged, a leading byte-order mark included.
std::string SanitizeUtf8(const std::uint8_t* bytes, std::size_t count) {
    if (Utf8::IsValid(bytes, count)) return std::string(reinterpret_cast<const char*>(bytes), count);
    std::string out;
    // A replaced byte grows from one to three (U+FFFD is EF BF BD), so the result can outgrow the
    // input; the few spare bytes cover a handful of these before the string has to grow.
    out.reserve(count + 8);
    std::size_t i = 0;
    while (i < count) {
        char32_t cp = 0;
        // The loop relies on DecodeOne taking at least one byte per call when its last argument is
        // true. With false, as ReadCodePoint passes it, a result of 0 asks for more bytes.
        i += Utf8::DecodeOne(bytes + i, count - i, cp, true);
        Utf8::Append(out, cp);
    }
    return out;
}

[[noreturn]] void ThrowEndOfData() { throw EndOfDataException("unable to read beyond the end of the stream"); }

// Gives one output byte per code point, not per input byte: "né" is three bytes in UTF-8 and
// becomes the two bytes "n?". Decoding first is what keeps a multi-byte character from turning
// into several question marks.
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        i += Utf8::DecodeOne(bytes + i, text.size() - i, cp, true);
        out.push_back(cp < 0x80 ? static_cast<char>(cp) : '?');
    }
    return out;
}

// The low byte goes first whatever the host's byte order: 'A' becomes 41 00, and U+1F600, the pair
// D83D DE00, becomes 3D D8 00 DE.
std::string ToUtf16LeBytes(std::string_view text) {
    const std::u16string units = Utf8::ToUtf16(text);
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

}  // namespace

// ---- construction ----

BinaryStream::BinaryStream() = default;

BinaryStream::BinaryStream(const std::vector<std::uint8_t>& bytes) : BinaryStream(bytes.data(), bytes.size()) {}

// Copies the bytes, so the caller's array may go away afterwards. The limit exists because Length
// reports the size as a signed 32-bit number.
BinaryStream::BinaryStream(const std::uint8_t* bytes, std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("a memory stream holds at most 2 GiB");
    memory_.assign(bytes, bytes + count);
    length_ = count;
    pos_ = 0;
}

// Copies only the given range, and positions then count from its start, not from the start of the
// array. The offset is compared with the size before the subtraction, which therefore cannot wrap:
// with 10 bytes, offset 8 and count 3, 10 - 8 = 2 is less than 3 and the range is refused. Offset
// 10 with count 0 is a valid empty range.
BinaryStream::BinaryStream(const std::vector<std::uint8_t>& bytes, std::int32_t offset, std::int32_t count) {
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count))
        throw ArgumentException("offset and count describe a range outside the array");
    memory_.assign(bytes.begin() + offset, bytes.begin() + offset + count);
    length_ = static_cast<std::size_t>(count);
}

// Only the address is kept: the file stream stays the caller's and must outlive this object.
BinaryStream::BinaryStream(std::iostream& fileStream) : kind_(Kind::File), file_(&fileStream) {}

// Shares ownership of the reader. A null one is refused here because the later reads dereference
// it without a check.
BinaryStream::BinaryStream(std::shared_ptr<BinaryReader> reader) : kind_(Kind::Reader), reader_(std::move(reader)) {
    if (!reader_) throw plat::engine::ArgumentNullException("reader");
}

// ---- buffer operations ----

void BinaryStream::RequireMemory(const char* operation) const {
    if (kind_ != Kind::Memory)
        throw InvalidStateException(std::string(operation) + " needs a stream built over memory");
}

void BinaryStream::RequireWriter() const {
    // Writers with several steps call this first, so a stream over a reader reports this error
    // before any complaint about the arguments.
    if (kind_ == Kind::Reader) throw InvalidStateException("a stream built over a reader cannot write");
}

// Hands out the live buffer, which can be longer than the data: one byte written to an empty
// stream makes it 256 bytes long while Length is 1. ToArray copies just the data. A later write
// may resize the buffer and invalidate pointers into it.
std::vector<std::uint8_t>& BinaryStream::GetBuffer() {
    RequireMemory("GetBuffer");
    return memory_;
}

std::int32_t BinaryStream::Length() {
    RequireMemory("Length");
    return static_cast<std::int32_t>(length_);
}

std::vector<std::uint8_t> BinaryStream::ToArray() {
    RequireMemory("ToArray");
    return std::vector<std::uint8_t>(memory_.begin(), memory_.begin() + static_cast<std::ptrdiff_t>(length_));
}

// The target may lie past the end: with 10 bytes, End and +5 gives 15. Nothing grows at that
// point; a read there reports the end of the data, and a write fills the gap with zeros.
std::int64_t BinaryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    RequireMemory("Seek");
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current) base = static_cast<std::int64_t>(pos_);
    if (origin == SeekOrigin::End) base = static_cast<std::int64_t>(length_);
    // Overflow-safe: both operands are far from the int64 limits for any offset a caller can mean.
    if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) || base + offset < 0)
        throw ArgumentOutOfRangeException("seek before the beginning of the stream");
    const std::int64_t target = base + offset;
    if (target > std::numeric_limits<std::int32_t>::max())
        throw ArgumentOutOfRangeException("seek beyond the largest memory stream");
    pos_ = static_cast<std::size_t>(target);
    return target;
}

// ---- raw access ----

void BinaryStream::ReadExactSlow(void* dst, std::size_t count) {
    auto* out = static_cast<std::uint8_t*>(dst);
    switch (kind_) {
        case Kind::Memory: {
            // The position can be past the end after a Seek, and a plain subtraction would then
            // wrap to a huge unsigned number.
            const std::size_t left = pos_ < length_ ? length_ - pos_ : 0;
            if (left < count) {
                // A failed read copies nothing but moves to the end, so the next read fails too
                // instead of taking the leftover bytes as a value. A position already past the end
                // stays where it is.
                pos_ = std::max(pos_, length_);
                ThrowEndOfData();
            }
            std::memcpy(out, memory_.data() + pos_, count);
            pos_ += count;
            return;
        }
        case Kind::File: {
            file_->read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
            if (static_cast<std::size_t>(file_->gcount()) < count) {
                // The fail and end bits would make later operations on the file refuse to work, so
                // they are cleared and the exception alone carries the news. The bad bit is kept.
                // Unlike in memory, the bytes that did arrive are already in dst and gone from the
                // file.
                file_->clear(file_->rdstate() & ~(std::ios::failbit | std::ios::eofbit));
                ThrowEndOfData();
            }
            return;
        }
        case Kind::Reader:
            if (reader_->ReadSome(out, count) < count) ThrowEndOfData();
            return;
    }
}

// Here the end of the data is an ordinary result, not an exception, which lets ReadCodePoint
// decide whether it is an error.
bool BinaryStream::TryReadByte(std::uint8_t& out) {
    if (kind_ == Kind::Memory) {
        if (pos_ >= length_) return false;
        out = memory_[pos_++];
        return true;
    }
    if (kind_ == Kind::File) {
        const auto c = file_->get();
        if (c == std::char_traits<char>::eof()) {
            file_->clear(file_->rdstate() & ~(std::ios::failbit | std::ios::eofbit));
            return false;
        }
        out = static_cast<std::uint8_t>(c);
        return true;
    }
    return reader_->ReadSome(&out, 1) == 1;
}

// Leaves the position alone on every source, so a caller can look at a byte and still leave it to
// the next read.
bool BinaryStream::PeekByte(std::uint8_t& out) {
    if (kind_ == Kind::Memory) {
        if (pos_ >= length_) return false;
        out = memory_[pos_];
        return true;
    }
    if (kind_ == Kind::File) {
        const auto c = file_->peek();
        if (c == std::char_traits<char>::eof()) {
            file_->clear(file_->rdstate() & ~(std::ios::failbit | std::ios::eofbit));
            return false;
        }
        out = static_cast<std::uint8_t>(c);
        return true;
    }
    return reader_->PeekByte(out);
}

// No value means "unknown", not "nothing left": a reader cannot tell, nor can a file stream
// without a position.
std::optional<std::size_t> BinaryStream::Remaining() {
    if (kind_ == Kind::Memory) return pos_ < length_ ? length_ - pos_ : 0;
    if (kind_ == Kind::File) {
        const auto here = file_->tellg();
        if (here < 0) return std::nullopt;
        // The size is found by going to the end, so the old position must be restored before
        // returning, or the next read would start at the end.
        file_->seekg(0, std::ios::end);
        const auto end = file_->tellg();
        file_->seekg(here);
        if (end < here) return std::nullopt;
        return static_cast<std::size_t>(end - here);
    }
    return std::nullopt;
}

void BinaryStream::WriteRaw(const void* src, std::size_t count) {
    RequireWriter();
    if (count == 0) return;
    if (kind_ == Kind::File) {
        // Reads and writes share one position, also on streams that keep separate get and put positions.
        const auto at = file_->tellg();
        if (at >= 0) file_->seekp(at);
        file_->write(static_cast<const char*>(src), static_cast<std::streamsize>(count));
        if (!*file_) throw plat::engine::IOException("writing to the file stream failed");
        // The write may have moved only the put position; the get position follows it, so that the
        // next read starts right after the bytes written.
        const auto after = file_->tellp();
        if (after >= 0) file_->seekg(after);
        return;
    }
    const std::size_t end = pos_ + count;
    if (end > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw plat::engine::IOException("a memory stream holds at most 2 GiB");
    // Doubling keeps many small writes from copying the buffer each time: 10 bytes written at the
    // end of a full 256-byte buffer need 266 and get 512. The resize can move the buffer, so src
    // must not point into it, for instance through a view from ReadStringView.
    if (end > memory_.size()) memory_.resize(std::max({end, memory_.size() * 2, std::size_t{256}}));
    // A write after a seek past the end leaves zero bytes in the gap, as the resize above made them.
    if (pos_ > length_) std::fill(memory_.begin() + static_cast<std::ptrdiff_t>(length_),
                                  memory_.begin() + static_cast<std::ptrdiff_t>(pos_), std::uint8_t{0});
    std::memcpy(memory_.data() + pos_, src, count);
    pos_ = end;
    // Overwriting in the middle leaves the length as it was; only a write that ends past the data
    // extends it.
    length_ = std::max(length_, end);
}

void BinaryStream::ReverseBytes(unsigned char* raw, std::size_t count) { std::reverse(raw, raw + count); }

// Called before allocating or looping over a count taken from the data. A count of 1,000,000 items
// of at least 4 bytes with 100 bytes left throws at once. Where the remainder is unknown the count
// passes, and the reads themselves run into the end.
void BinaryStream::CheckCountFits(std::int64_t count, std::size_t minSize) {
    if (count <= 0 || minSize == 0) return;
    const auto left = Remaining();
    if (left && static_cast<std::uint64_t>(count) * minSize > *left) {
        if (kind_ == Kind::Memory) pos_ = std::max(pos_, length_);
        ThrowEndOfData();
    }
}

// Only a starting capacity, not a limit on the items read. In memory, a count of 1000 with 4-byte
// items and 40 bytes left reserves 10; on the other sources the cap is 65536 items, whatever the
// count claims.
std::size_t BinaryStream::SafeReserve(std::int32_t count, std::size_t minSize) {
    if (count <= 0) return 0;
    std::size_t limit = ChunkSize;
    if (kind_ == Kind::Memory && minSize > 0) limit = (pos_ < length_ ? length_ - pos_ : 0) / minSize;
    return std::min(static_cast<std::size_t>(count), limit);
}

void BinaryStream::WriteCount32(std::size_t count) {
    if (count > std::numeric_limits<std::uint32_t>::max()) throw OverflowException("collection too large to count");
    Write(static_cast<std::uint32_t>(count));
}

void BinaryStream::WriteCount16(std::size_t count) {
    // The 16-bit forms refuse what they cannot count rather than write a count that disagrees with the data.
    if (count > MaxShortCount)
        throw OverflowException("a 16-bit count holds at most 65535, not " + std::to_string(count));
    Write(static_cast<std::uint16_t>(count));
}

// ---- scalar reads ----

Decimal BinaryStream::ReadDecimal() {
    // Sixteen bytes in the same order as the Decimal writer puts them. They are already consumed
    // when a bad flags word throws.
    Decimal d;
    d.Low = ReadUInt32();
    d.Mid = ReadUInt32();
    d.High = ReadUInt32();
    d.Flags = ReadUInt32();
    if (!d.HasValidFlags()) throw InvalidDataException("decimal flags word is not valid");
    return d;
}

char16_t BinaryStream::ReadChar() {
    // The dereference holds because with true the end of the data throws, so an empty result
    // cannot come back. A character above U+FFFF has been taken in full by the time it is refused.
    const char32_t cp = *ReadCodePoint(true);
    if (cp > 0xFFFF) throw InvalidDataException("a character outside the Basic Multilingual Plane needs two chars");
    return static_cast<char16_t>(cp);
}

// endIsError makes the end of the data throw, before a character or within one. Otherwise the end
// before a character gives no value, and a character cut short gives U+FFFD.
std::optional<char32_t> BinaryStream::ReadCodePoint(bool endIsError) {
    std::uint8_t bytes[4];
    if (!TryReadByte(bytes[0])) {
        if (endIsError) ThrowEndOfData();
        return std::nullopt;
    }
    std::size_t count = 1;
    char32_t cp = 0;
    // Each byte is taken only once it is known to continue the sequence: the byte that breaks one stays for
    // the next read, as the text decoding starts afresh there, so no character after a broken one is lost.
    while (Utf8::DecodeOne(bytes, count, cp, false) == 0) {
        if (!PeekByte(bytes[count])) {
            if (endIsError) ThrowEndOfData();
            return Utf8::ReplacementChar;
        }
        const std::size_t withNext = Utf8::DecodeOne(bytes, count + 1, cp, false);
        // A length that leaves out the peeked byte means that byte broke the sequence. For E2 41,
        // E2 alone needs more; with 41 added the decoder takes just the E2, so U+FFFD is returned
        // and 41 is read next as 'A'. A result of 0 or the full length means the byte belongs, and
        // it is taken.
        if (withNext != 0 && withNext <= count) return Utf8::ReplacementChar;
        TryReadByte(bytes[count]);
        ++count;
    }
    return cp;
}

// The form is a signed 32-bit byte count followed by UTF-8. A count of zero yields
// DefaultFieldText, whereas ReadPrefixedString returns an empty string for it.
std::string BinaryStream::ReadString() {
    const std::int32_t count = ReadInt32();
    if (count == 0) return std::string(DefaultFieldText);
    if (count < 0) throw OverflowException("text byte count out of range: " + std::to_string(count));
    const auto n = static_cast<std::size_t>(count);
    if (kind_ == Kind::Memory) {
        // The common case of every table load: decode straight from the buffer, no intermediate array.
        if (length_ - std::min(pos_, length_) < n) {
            pos_ = std::max(pos_, length_);
            ThrowEndOfData();
        }
        const std::uint8_t* start = memory_.data() + pos_;
        pos_ += n;
        return SanitizeUtf8(start, n);
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(count);
    return SanitizeUtf8(bytes.data(), bytes.size());
}

// Avoids a copy where it can: the view then points into the stream's buffer and lasts only until a
// write changes or moves it. Otherwise the text is put in scratch and the view lasts as long as
// scratch is untouched. With decoded false, bytes in memory come back unchecked: 41 FF is viewed
// as it stands, while with true it goes through ReadString and becomes 'A' and U+FFFD.
std::string_view BinaryStream::ReadStringView(std::string& scratch, bool decoded) {
    if (kind_ == Kind::Memory) {
        // The position before the count, so that the fallback can let ReadString read the count
        // again.
        const std::size_t at = pos_;
        const std::int32_t count = ReadInt32();
        if (count > 0 && length_ - std::min(pos_, length_) >= static_cast<std::size_t>(count)) {
            const std::uint8_t* start = memory_.data() + pos_;
            if (!decoded || Utf8::IsValid(start, static_cast<std::size_t>(count))) {
                pos_ += static_cast<std::size_t>(count);
                return {reinterpret_cast<const char*>(start), static_cast<std::size_t>(count)};
            }
        }
        pos_ = at;  // every other case as ReadString has it, its errors included
    }
    scratch = ReadString();
    return scratch;
}

std::vector<std::uint8_t> BinaryStream::ReadBytes(std::int32_t count) {
    if (count < 0) throw OverflowException("byte count out of range: " + std::to_string(count));
    const auto n = static_cast<std::size_t>(count);
    CheckCountFits(count, 1);
    std::vector<std::uint8_t> bytes;
    if (kind_ == Kind::Memory) {
        bytes.resize(n);
        ReadExact(bytes.data(), n);
        return bytes;
    }
    // A file or a reader may not tell how much is left: grow as the bytes arrive.
    while (bytes.size() < n) {
        // A count of 150,000 is read as 65,536, 65,536 and 18,928 bytes, so a false count costs at
        // most one chunk beyond the data present.
        const std::size_t step = std::min(ChunkSize, n - bytes.size());
        const std::size_t at = bytes.size();
        bytes.resize(at + step);
        ReadExact(bytes.data() + at, step);
    }
    return bytes;
}

// The count is in UTF-16 units, not bytes or characters. Fewer may come back: the end of the data
// stops the loop without an error, so callers have to look at the size of the result.
std::vector<char16_t> BinaryStream::ReadChars(std::int32_t count) {
    if (count < 0) throw ArgumentException("character count must not be negative");
    std::vector<char16_t> out;
    out.reserve(SafeReserve(count, 1));
    // Bytes are taken only as far as the characters returned reach, on every kind of stream, so the next read
    // starts right after the last of them.
    while (out.size() < static_cast<std::size_t>(count)) {
        // A character beyond the Basic Multilingual Plane needs two units: with one left, it stays unread (its
        // four-byte lead byte tells, without taking anything).
        std::uint8_t lead = 0;
        // With count 3 and the text "ab" followed by U+1F600, two units are returned and the four
        // bytes of the last character stay for the next read. Taking it would either exceed the
        // count or split the pair.
        if (out.size() + 1 == static_cast<std::size_t>(count) && PeekByte(lead) && lead >= 0xF0 && lead <= 0xF4) break;
        const auto cp = ReadCodePoint(false);
        if (!cp) break;
        if (*cp > 0xFFFF) {
            // The surrogate pair holds the 20 bits left after subtracting 0x10000: U+1F600 gives
            // F600, whose upper ten bits 3D make D83D and lower ten bits 200 make DE00.
            const char32_t v = *cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(*cp));
        }
    }
    return out;
}

std::vector<std::uint8_t> BinaryStream::ReadShortByteArray() { return ReadBytes(ReadUInt16()); }

std::vector<char16_t> BinaryStream::ReadCharArray() { return ReadChars(ReadUInt16()); }

// ---- scalar writers ----

void BinaryStream::Write(bool value) { WriteScalar<std::uint8_t>(value ? 1 : 0); }

void BinaryStream::Write(char16_t value) {
    // Half of a surrogate pair is no character: written as U+FFFD it would read back as another character.
    if (value >= 0xD800 && value <= 0xDFFF)
        throw ArgumentException("a lone surrogate is no character and has no UTF-8 form");
    // The character takes one to three bytes, not a fixed two: U+00E9 is written as C3 A9.
    // ReadChar reads this form back.
    std::string bytes;
    Utf8::Append(bytes, value);
    WriteRaw(bytes.data(), bytes.size());
}

void BinaryStream::Write(const Decimal& value) {
    RequireWriter();
    Write(value.Low);
    Write(value.Mid);
    Write(value.High);
    Write(value.Flags);
}

// ---- text writers ----

void BinaryStream::WriteShortCounted(std::string_view bytes) {
    RequireWriter();
    // The count goes first and throws when it does not fit, so a text that is too long leaves the
    // stream unchanged.
    WriteCount16(bytes.size());
    WriteRaw(bytes.data(), bytes.size());
}

// The count is in bytes, two per unit: "AB" is written as the count 4, then 41 00 42 00, and
// 32,767 units is the most that fits. A null text is written like an empty one. ReadString does
// not read this form, as it expects a 32-bit count and UTF-8.
void BinaryStream::WriteString(std::optional<std::string_view> text) {
    WriteShortCounted(text ? ToUtf16LeBytes(*text) : std::string());
}

void BinaryStream::WriteAsciiString(std::optional<std::string_view> text) {
    WriteShortCounted(text ? ToAscii(*text) : std::string());
}

// The bytes go out as given, without a check that they are valid UTF-8.
void BinaryStream::WriteUtf8String(std::optional<std::string_view> text) {
    WriteShortCounted(text ? *text : std::string_view());
}

void BinaryStream::WriteFixedString(std::optional<std::string_view> text, std::int32_t width) {
    if (width < 0) throw ArgumentOutOfRangeException("width must not be negative");
    std::string bytes = text ? ToUtf16LeBytes(*text) : std::string();
    // The width is in bytes and no count is written, so the reader must know it. A longer text is
    // cut, even inside a unit: "AB" at width 3 becomes 41 00 42. An even width avoids that.
    bytes.resize(static_cast<std::size_t>(width), '\0');
    WriteRaw(bytes.data(), bytes.size());
}

void BinaryStream::WriteFixedAsciiString(std::optional<std::string_view> text, std::int32_t width) {
    if (width < 0) throw ArgumentOutOfRangeException("width must not be negative");
    std::string bytes = text ? ToAscii(*text) : std::string();
    // One byte stands for one character here, so the cut always falls between characters; a
    // shorter text is filled up with zero bytes.
    bytes.resize(static_cast<std::size_t>(width), '\0');
    WriteRaw(bytes.data(), bytes.size());
}

void BinaryStream::WriteBytesPadded(const std::vector<std::uint8_t>& bytes, std::int32_t count) {
    RequireWriter();
    if (count < 0) throw ArgumentOutOfRangeException("byte count must not be negative");
    const std::size_t n = static_cast<std::size_t>(count);
    // Exactly count bytes are written in total: a longer array is cut, a shorter one is followed
    // by zeros.
    const std::size_t copied = std::min(n, bytes.size());
    WriteRaw(bytes.data(), copied);
    const std::vector<std::uint8_t> zeros(n - copied, 0);
    WriteRaw(zeros.data(), zeros.size());
}

void BinaryStream::WriteCharArray(const std::vector<char16_t>& chars) {
    RequireWriter();
    // The count is of UTF-16 units, while the data after it is UTF-8, so it does not give the byte
    // length: 'a' and U+1F600 count as 3 and take 5 bytes. ReadCharArray counts the same way.
    WriteCount16(chars.size());
    const std::string bytes = Utf8::FromUtf16(std::u16string_view(chars.data(), chars.size()));
    WriteRaw(bytes.data(), bytes.size());
}

// Writes no count; whoever reads the characters back has to pass the same number to ReadChars.
void BinaryStream::WriteChars(const std::vector<char16_t>& chars, std::int32_t count) {
    RequireWriter();
    if (count < 0) throw ArgumentOutOfRangeException("character count must not be negative");
    if (static_cast<std::size_t>(count) > chars.size())
        throw ArgumentException("count is larger than the number of characters");
    const std::string bytes = Utf8::FromUtf16(std::u16string_view(chars.data(), static_cast<std::size_t>(count)));
    WriteRaw(bytes.data(), bytes.size());
}

// ---- the prefixed text form ----

std::int32_t BinaryStream::Read7BitEncodedLength() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        // Four bytes supply 28 bits, so the fifth may add only four more. The test also refuses a
        // set continuation bit, which would announce a sixth byte.
        if (shift == 28 && b > 0x0F) throw FormatException("7-bit encoded length runs past 32 bits");
        // Seven bits per byte, lowest group first, the top bit saying that more follow: AC 02 is
        // 44 + (2 << 7) = 300.
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            if (value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
                throw OverflowException("text byte count out of range");
            return static_cast<std::int32_t>(value);
        }
    }
    throw FormatException("7-bit encoded length runs past 32 bits");
}

std::string BinaryStream::ReadPrefixedString() {
    const std::int32_t count = Read7BitEncodedLength();
    if (count == 0) return std::string();
    const std::vector<std::uint8_t> bytes = ReadBytes(count);
    return SanitizeUtf8(bytes.data(), bytes.size());
}

void BinaryStream::WritePrefixedString(std::optional<std::string_view> text) {
    RequireWriter();
    // A length of zero already stands for the empty text, so null is refused rather than written
    // as something that reads back as empty.
    if (!text) throw ArgumentException("a null text has no prefixed form");
    if (text->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw OverflowException("text too long");
    std::uint32_t n = static_cast<std::uint32_t>(text->size());
    std::uint8_t prefix[5];
    std::size_t used = 0;
    // The body runs at least once, so an empty text still writes its single 00 byte. Five bytes of
    // prefix are enough, as the length was limited to 31 bits above.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n != 0) b |= 0x80;
        prefix[used++] = b;
    } while (n != 0);
    WriteRaw(prefix, used);
    WriteRaw(text->data(), text->size());
}

// ---- lists and sets with a single element type ----

void BinaryStream::AppendList(std::list<std::int32_t>& list) {
    // Adds to what the list already holds, unlike ReadSet, which clears first. If the data ends
    // midway, the items read so far stay in the list.
    const std::int32_t count = ReadCount32();
    for (std::int32_t i = 0; i < count; ++i) list.push_back(ReadInt32());
}

void BinaryStream::ReadSet(std::unordered_set<std::uint64_t>& set) {
    set.clear();
    const std::int32_t count = ReadCount32();
    // Repeated values collapse, so the set can end up smaller than the count; the loop still reads
    // all the items, which leaves the position right for what follows.
    for (std::int32_t i = 0; i < count; ++i) set.insert(ReadUInt64());
}

}  // namespace seekpix
