#pragma once
// UTF-8 helpers of the binary stream. Texts in the program are UTF-8 std::string; the stream also carries
// UTF-16LE, ASCII and single characters, which these helpers convert.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace seekpix {

class Utf8 {
public:
    static constexpr char16_t ReplacementChar = u'\uFFFD';

    // Bytes decoded as UTF-8 and re-encoded, every invalid sequence replaced by U+FFFD (a valid text comes
    // back unchanged, a leading byte-order mark included).
    static std::string Sanitize(const std::uint8_t* bytes, std::size_t count);
    static bool IsValid(const std::uint8_t* bytes, std::size_t count);

    // Decodes one code point starting at bytes[0]; returns the number of bytes consumed (at least 1 when
    // count > 0). Invalid or truncated sequences give U+FFFD and consume one byte. Returns 0 when the
    // sequence is an incomplete prefix that more bytes could finish and `complete` is false.
    static std::size_t DecodeOne(const std::uint8_t* bytes, std::size_t count, char32_t& out, bool complete);

    static void Append(std::string& out, char32_t codePoint);
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);
};

}  // namespace seekpix
