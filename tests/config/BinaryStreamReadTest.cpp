#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "config/BinaryStream.h"
#include "config/Bytes.h"

using namespace seekpix;
using seekpix::test::Bytes;
using seekpix::test::Hex;
namespace ex = plat::engine;

TEST(BinaryStreamRead, ScalarsAreLittleEndian) {
    BinaryStream s(Hex("00 00 80 3F  FF FF FF FF  FF FF FF FF  02 FF 00  34 12  00 00 00 00 00 00 F0 BF  80  FE FF FF FF FF FF FF FF"));
    EXPECT_EQ(s.ReadSingle(), 1.0f);
    EXPECT_EQ(s.ReadInt32(), -1);
    EXPECT_EQ(s.ReadUInt32(), 4294967295u);
    EXPECT_TRUE(s.ReadBoolean());   // 2
    EXPECT_TRUE(s.ReadBoolean());   // 255
    EXPECT_FALSE(s.ReadBoolean());  // 0
    EXPECT_EQ(s.ReadUInt16(), 0x1234);
    EXPECT_EQ(s.ReadDouble(), -1.0);
    EXPECT_EQ(s.ReadSByte(), -128);
    EXPECT_EQ(s.ReadInt64(), -2);
    EXPECT_THROW(s.ReadByte(), ex::EndOfDataException);
}

TEST(BinaryStreamRead, CountedTextZeroIsDefaultButOneSpaceStaysASpace) {
    BinaryStream s(Hex("00 00 00 00  01 00 00 00 20  03 00 00 00 E2 82 AC  03 00 00 00 EF BB BF  02 00 00 00 C3 28"));
    EXPECT_EQ(s.ReadString(), BinaryStream::DefaultFieldText);
    EXPECT_EQ(s.ReadString(), " ");
    EXPECT_EQ(s.ReadString(), "\xE2\x82\xAC");  // one character in three bytes
    EXPECT_EQ(s.ReadString(), "\xEF\xBB\xBF");  // a byte-order mark is text like any other
    EXPECT_EQ(s.ReadString(), "\xEF\xBF\xBD(");  // a broken sequence decodes to U+FFFD
}

TEST(BinaryStreamRead, ABrokenSequenceIsOneReplacementAndTheTextAfterItStays) {
    const std::string R = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* bytes;  // the text bytes of one counted text
        std::string expected;
    };
    const Case cases[] = {
        {"E2 82 41", R + "A"},           // a three-byte character cut after two bytes, then a letter
        {"41 E2 82", "A" + R},           // the same cut at the end of the text
        {"F0 9F 98 41 42", R + "AB"},    // a four-byte character cut after three bytes
        {"E2 41 E2 82 AC", R + "A\xE2\x82\xAC"},
        {"ED A0 80", R + R + R},         // an encoded surrogate is no prefix of any character
        {"80 C3", R + R},                // a stray continuation byte, a lone lead byte
    };
    for (const Case& c : cases) {
        Bytes data;
        const Bytes text = Hex(c.bytes);
        seekpix::test::PutText(data, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        BinaryStream s(data);
        EXPECT_EQ(s.ReadString(), c.expected) << c.bytes;
    }
    BinaryStream chars(Hex("E2 82 41 42"));
    EXPECT_EQ(chars.ReadChars(2), (std::vector<char16_t>{u'\uFFFD', u'A'}));
    EXPECT_EQ(chars.ReadByte(), 0x42);
}

TEST(BinaryStreamRead, EndOfDataAndBadCounts) {
    BinaryStream five(Bytes{1, 0, 0, 0, 9});
    EXPECT_EQ(five.ReadInt32(), 1);
    EXPECT_THROW(five.ReadInt32(), ex::EndOfDataException);

    BinaryStream shortText(Hex("0A 00 00 00 61 62 63 64"));
    EXPECT_THROW(shortText.ReadString(), ex::EndOfDataException);
    BinaryStream negativeText(Hex("FF FF FF FF"));
    EXPECT_THROW(negativeText.ReadString(), ex::OverflowException);

    BinaryStream bytes(Hex("01 02"));
    EXPECT_THROW(bytes.ReadBytes(-1), ex::OverflowException);
    EXPECT_THROW(bytes.ReadChars(-1), ex::ArgumentException);
    // A huge count that the data cannot back fails as end of data, before anything is allocated.
    EXPECT_THROW(bytes.ReadBytes(std::numeric_limits<std::int32_t>::max()), ex::EndOfDataException);
    BinaryStream hugeText(Hex("FF FF FF 7F 61"));
    EXPECT_THROW(hugeText.ReadString(), ex::EndOfDataException);
}

TEST(BinaryStreamRead, ReadCharsStopsAtTheEndAndDecodesUtf8) {
    BinaryStream s(Hex("C3 A9 41 E4 B8 AD"));
    EXPECT_EQ(s.ReadChars(2), (std::vector<char16_t>{u'\u00E9', u'A'}));
    EXPECT_EQ(s.ReadChars(10), (std::vector<char16_t>{u'\u4E2D'}));  // fewer than asked: the data ended
    BinaryStream c(Hex("E4 B8 AD 7A"));
    EXPECT_EQ(c.ReadChar(), u'\u4E2D');
    EXPECT_EQ(c.ReadChar(), u'z');
}

// ReadChar and ReadChars take exactly the bytes of what they return, on every kind of stream: a byte that
// breaks a sequence starts the next character, and whatever follows the last character returned is read next.
TEST(BinaryStreamRead, CharactersTakeOnlyTheirOwnBytesOnEveryKindOfStream) {
    struct Case {
        const char* bytes;
        int chars;               // ReadChars(chars); 0: ReadChar until a byte of the next value
        std::vector<char16_t> expected;
        int next;                // ReadByte afterwards
    } cases[] = {
        {"41 42 43", 1, {u'A'}, 0x42},
        {"C3 A9 E2 82 AC 43", 2, {u'\u00E9', u'\u20AC'}, 0x43},
        {"E2 41 42", 0, {u'\uFFFD', u'A'}, 0x42},           // a broken lead: the byte after it is a letter
        {"E2 82 41 42", 0, {u'\uFFFD', u'A'}, 0x42},
        {"F0 9F 98 80 41", 1, {}, 0xF0},                    // two units, one asked for: nothing is taken
        {"F0 9F 98 80 41", 2, {0xD83D, 0xDE00}, 0x41},
        {"C3 28 29", 1, {u'\uFFFD'}, 0x28},
    };
    enum { Memory, File, Reader };
    for (const auto& c : cases) {
        const Bytes data = Hex(c.bytes);
        const std::string raw(data.begin(), data.end());
        for (int kind : {Memory, File, Reader}) {
            std::stringstream file(raw, std::ios::in | std::ios::out | std::ios::binary);
            std::istringstream input(raw);
            BinaryStream s = kind == Memory ? BinaryStream(data)
                           : kind == File   ? BinaryStream(file)
                                            : BinaryStream(std::make_shared<BinaryReader>(input));
            std::vector<char16_t> got;
            if (c.chars > 0) {
                got = s.ReadChars(c.chars);
            } else {
                for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(s.ReadChar());
            }
            EXPECT_EQ(got, c.expected) << c.bytes << " on stream kind " << kind;
            EXPECT_EQ(s.ReadByte(), c.next) << c.bytes << " on stream kind " << kind;
        }
    }
}

TEST(BinaryStreamRead, DecimalFlagsAreChecked) {
    BinaryStream ok(Hex("0F 00 00 00 00 00 00 00 00 00 00 00 00 00 01 80"));
    const Decimal d = ok.ReadDecimal();
    EXPECT_EQ(d.Low, 15u);
    EXPECT_EQ(d.Scale(), 1);
    EXPECT_TRUE(d.IsNegative());
    BinaryStream badScale(Hex("00000000 00000000 00000000 00001D00"));  // scale 29
    EXPECT_THROW(badScale.ReadDecimal(), ex::InvalidDataException);
    BinaryStream strayBit(Hex("00000000 00000000 00000000 01000000"));
    EXPECT_THROW(strayBit.ReadDecimal(), ex::InvalidDataException);
}

TEST(BinaryStreamRead, BufferOperationsOfAMemoryStream) {
    const Bytes data = Hex("01 02 03 04 05");
    BinaryStream s(data);
    EXPECT_EQ(s.Length(), 5);
    EXPECT_EQ(s.ToArray(), data);
    s.Seek(-2, SeekOrigin::End);
    EXPECT_EQ(s.ReadByte(), 4);
    // Reader and writer share one position: a write after reads overwrites from there.
    s.Seek(1, SeekOrigin::Begin);
    s.Write(std::uint8_t{0xAA});
    EXPECT_EQ(s.ReadByte(), 3);
    EXPECT_EQ(s.ToArray(), Hex("01 AA 03 04 05"));
    s.Seek(0, SeekOrigin::End);
    s.Write(std::int32_t{7});
    EXPECT_EQ(s.Length(), 9);
    EXPECT_GE(s.GetBuffer().size(), 9u);

    BinaryStream range(data, 1, 3);
    EXPECT_EQ(range.ToArray(), Hex("02 03 04"));
    EXPECT_EQ(range.ReadByte(), 2);
    EXPECT_THROW(BinaryStream(data, 3, 3), ex::ArgumentException);
    EXPECT_THROW(BinaryStream(data, -1, 1), ex::ArgumentException);

    // A seek past the end and a read there fail cleanly instead of reading outside the buffer.
    s.Seek(100, SeekOrigin::Begin);
    EXPECT_THROW(s.ReadInt32(), ex::EndOfDataException);
    EXPECT_THROW(s.Seek(-1, SeekOrigin::Begin), ex::ArgumentOutOfRangeException);
}

TEST(BinaryStreamRead, StreamsWithoutMemoryRefuseBufferOperations) {
    std::stringstream file(std::string("\x01\x00\x00\x00", 4), std::ios::in | std::ios::out | std::ios::binary);
    BinaryStream overFile(file);
    EXPECT_EQ(overFile.ReadInt32(), 1);
    EXPECT_THROW(overFile.ReadByte(), ex::EndOfDataException);
    EXPECT_THROW(overFile.Length(), ex::InvalidStateException);
    EXPECT_THROW(overFile.GetBuffer(), ex::InvalidStateException);
    EXPECT_THROW(overFile.Seek(0, SeekOrigin::Begin), ex::InvalidStateException);
    overFile.Write(std::int16_t{5});
    EXPECT_EQ(file.str().size(), 6u);

    std::istringstream input(std::string("\x03\x00\x00\x00" "abc", 7));
    BinaryStream overReader(std::make_shared<BinaryReader>(input));
    EXPECT_EQ(overReader.ReadString(), "abc");
    EXPECT_THROW(overReader.ToArray(), ex::InvalidStateException);
    EXPECT_THROW(overReader.Write(1), ex::InvalidStateException);
    EXPECT_THROW(overReader.WriteString("x"), ex::InvalidStateException);
    // Without a length to check against, a huge count still reads only what arrives.
    std::istringstream shortInput(std::string("\xFF\xFF\xFF\x7F" "ab", 6));
    BinaryStream shortReader(std::make_shared<BinaryReader>(shortInput));
    EXPECT_THROW(shortReader.ReadString(), ex::EndOfDataException);
}

TEST(BinaryStreamRead, ByReferenceFormsStoreWhatTheValueFormsRead) {
    BinaryStream s(Hex("01  FE  05 00 00 00  00 00 20 40  02 00 00 00 68 69"));
    bool b = false;
    std::int8_t sb = 0;
    std::int32_t i = 0;
    float f = 0;
    std::string text;
    s.Read(b);
    s.Read(sb);
    s.Read(i);
    s.Read(f);
    s.Read(text);
    EXPECT_TRUE(b);
    EXPECT_EQ(sb, -2);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(text, "hi");
}
