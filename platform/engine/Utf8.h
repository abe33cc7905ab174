#pragma once
// The one UTF-8 decoder and encoder of the program. Texts are UTF-8 std::string everywhere; the decoder is
// strict: overlong forms, surrogates, code points past U+10FFFF and cut sequences are broken sequences, each
// read as one U+FFFD, and the byte that broke a sequence starts afresh, so no character after it is lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::engine {

class Utf8 {
public:
    static constexpr char16_t ReplacementChar = u'\uFFFD';

    static bool IsValid(const std::uint8_t* bytes, std::size_t count);

    // Decodes one code point starting at bytes[0]; returns the number of bytes consumed (at least 1 when
    // count > 0). An invalid or truncated sequence gives U+FFFD and consumes its longest valid prefix (at
    // least the lead byte). Returns 0 when the sequence is an incomplete prefix that more bytes could finish
    // and `complete` is false.
    static std::size_t DecodeOne(const std::uint8_t* bytes, std::size_t count, char32_t& out, bool complete);

    // Every code point of the text, in order, each broken sequence as one U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);

    // A lone surrogate or a value past U+10FFFF has no UTF-8 form and is written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);
};

}  // namespace plat::engine
