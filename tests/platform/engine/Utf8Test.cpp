// The strict decoder: every broken sequence reads as one U+FFFD and costs no character after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Utf8.h"

using plat::engine::Utf8;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
    bool valid = false;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesEveryCodePointAndOneReplacementPerBrokenSequence) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.expected);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    EXPECT_EQ(Utf8::IsValid(bytes, c.bytes.size()), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decode,
    ::testing::Values(
        DecodeCase{"ascii", "AB", {U'A', U'B'}, true},
        DecodeCase{"twoThreeFourBytes", "\xC3\xA9\xE6\x89\xBE\xF0\x9F\x98\x80",
                   {U'\u00E9', U'\u627E', U'\U0001F600'}, true},
        DecodeCase{"largest", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}, true},
        // An overlong NUL must not end the text: the B after it stays.
        DecodeCase{"overlongNul", "A\xC0\x80" "B", {U'A', U'\uFFFD', U'\uFFFD', U'B'}},
        DecodeCase{"overlongThreeBytes", "\xE0\x80\xAF", {U'\uFFFD', U'\uFFFD', U'\uFFFD'}},
        DecodeCase{"surrogate", "\xED\xA0\x80" "A", {U'\uFFFD', U'\uFFFD', U'\uFFFD', U'A'}},
        DecodeCase{"pastLargest", "\xF4\x90\x80\x80", {U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD'}},
        DecodeCase{"leadNeverValid", "\xF5\xFF" "A", {U'\uFFFD', U'\uFFFD', U'A'}},
        DecodeCase{"loneContinuation", "\x80" "A", {U'\uFFFD', U'A'}},
        // A cut character is one replacement, and the byte that cut it starts afresh.
        DecodeCase{"cutThenAscii", "\xE6\x89" "A", {U'\uFFFD', U'A'}},
        DecodeCase{"cutAtTheEnd", "A\xF0\x9F\x98", {U'A', U'\uFFFD'}},
        DecodeCase{"writtenReplacement", "\xEF\xBF\xBD", {U'\uFFFD'}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, AnIncompletePrefixWaitsForMoreBytesUnlessTheDataIsComplete) {
    const std::uint8_t cut[] = {0xE6, 0x89};
    char32_t cp = 0;
    EXPECT_EQ(Utf8::DecodeOne(cut, 2, cp, false), 0u);
    EXPECT_EQ(Utf8::DecodeOne(cut, 2, cp, true), 2u);
    EXPECT_EQ(cp, U'\uFFFD');
}

TEST(Utf8, EncodesWhatHasAFormAndReplacesWhatHasNone) {
    std::string out;
    for (char32_t cp : {U'A', U'\u00E9', U'\u627E', U'\U0001F600'}) Utf8::Append(out, cp);
    EXPECT_EQ(out, "A\xC3\xA9\xE6\x89\xBE\xF0\x9F\x98\x80");
    out.clear();
    Utf8::Append(out, char32_t{0xD800});
    Utf8::Append(out, char32_t{0x110000});
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16("A\xF0\x9F\x98\x80")), "A\xF0\x9F\x98\x80");
}

}  // namespace
