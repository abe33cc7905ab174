#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/assets/Crc32.h"

using seekpix::Crc32;

TEST(Crc32, MatchesTheMsbFirstVectorsWithoutFinalXor) {
    struct Case {
        std::string text;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"123456789", 0x0376E6E7u},  // the check value of CRC-32/MPEG-2
        {"", 0xFFFFFFFFu},
        {"a", 0xE66C6494u},
        {"Assets/GameRes/Config/LevelConfig.bytes", 0xDBEFD5FDu},
        {"\xE4\xB8\xAD\xE6\x96\x87", 0x379A4713u},  // UTF-8 bytes are hashed as bytes
    };
    for (const auto& c : cases) EXPECT_EQ(Crc32::Compute(c.text), c.crc) << '"' << c.text << '"';
}

TEST(Crc32, TextAndByteFormsAgree) {
    const std::string text = "Assets/GameRes/Sprites/a.png";
    EXPECT_EQ(Crc32::Compute(text), Crc32::Compute(text.data(), text.size()));
    // An embedded NUL is part of the text, not its end.
    EXPECT_NE(Crc32::Compute(std::string("a\0b", 3)), Crc32::Compute("a"));
}

TEST(Crc32, AgreesWithTheBitwiseDefinitionAtEveryLengthAndAlignment) {
    // The definition, one bit at a time, against the fast code for every length up to several of its 64-,
    // 16- and 4-byte steps (long runs take another path than short ones), from every alignment. The bitwise
    // register after n bytes is the CRC of the first n bytes, so one pass gives every length.
    unsigned char buffer[600];
    for (std::size_t i = 0; i < sizeof buffer; ++i) buffer[i] = static_cast<unsigned char>(i * 37 + 11 + i / 256);
    for (std::size_t offset = 0; offset < 16; ++offset) {
        std::uint32_t bitwise = 0xFFFFFFFFu;
        for (std::size_t n = 0; n + offset <= sizeof buffer; ++n) {
            ASSERT_EQ(Crc32::Compute(buffer + offset, n), bitwise) << offset << "+" << n;
            if (n + offset == sizeof buffer) break;
            bitwise ^= static_cast<std::uint32_t>(buffer[offset + n]) << 24;
            for (int bit = 0; bit < 8; ++bit) bitwise = (bitwise & 0x80000000u) ? (bitwise << 1) ^ 0x04C11DB7u : bitwise << 1;
        }
    }
}
