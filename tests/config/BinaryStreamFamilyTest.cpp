/*
 * Pins the byte layouts BinaryStream reads and writes, mostly against literal hex. Reader tests
 * build a stream on given bytes and check the values or the exception; writer tests pass a
 * callback to Written and compare the bytes it produced. Numbers are little-endian, and lengths
 * come in three kinds: a 32-bit count, a 16-bit count and a short prefix of one or more bytes.
 * Which kind applies depends on the method and on the element, key and value types, so a form must
 * be checked for reading and writing separately. Reads share one position with writes, so calls
 * must follow the order of the data, and a stream just written needs a Seek to the start before it
 * is read.
 */
#include <gtest/gtest.h>

#include "config/BinaryStream.h"
#include "config/Bytes.h"

using namespace seekpix;
using seekpix::test::Bytes;
using seekpix::test::Hex;
namespace ex = plat::engine;

namespace {

// Runs the callback on a fresh stream, so the result holds its output and nothing else.
Bytes Written(const std::function<void(BinaryStream&)>& write) {
    BinaryStream s;
    write(s);
    return s.ToArray();
}

// A record of the generic forms: an id and a name.
struct Named : IBinarySerializable {
    std::int32_t Id = 0;
    std::string Name;
    Named() = default;
    Named(std::int32_t id, std::string name) : Id(id), Name(std::move(name)) {}
    void Read(BinaryStream& s) override {
        Id = s.ReadInt32();
        Name = s.ReadString();
    }
    // Must mirror Read field by field. The name is written by hand as a 32-bit length and raw
    // bytes because WriteString would give a 16-bit count and UTF-16, which ReadString does not
    // read. {1, "a"} becomes 01000000 01000000 61.
    void Write(BinaryStream& s) const override {
        s.Write(Id);
        s.Write(static_cast<std::int32_t>(Name.size()));
        s.WriteBytesPadded(Bytes(Name.begin(), Name.end()), static_cast<std::int32_t>(Name.size()));
    }
    // Lets whole vectors and maps of records be compared by EXPECT_EQ.
    bool operator==(const Named& o) const { return Id == o.Id && Name == o.Name; }
};

}  // namespace

TEST(BinaryStreamCollections, CountsZeroAndTopBit) {
    BinaryStream zero(Hex("00 00 00 00"));
    EXPECT_TRUE(zero.ReadArray<std::int32_t>().empty());
    // These four bytes are -1 as an Int32. Lists take a count with the top bit set as empty, while
    // the array form below refuses it.
    BinaryStream listTop(Hex("FF FF FF FF"));
    EXPECT_TRUE(listTop.ReadList<std::int32_t>().empty());
    BinaryStream arrayTop(Hex("FF FF FF FF"));
    EXPECT_THROW(arrayTop.ReadArray<std::int32_t>(), ex::OverflowException);
    // Little-endian 0x80000000, the lowest Int32; maps treat it as empty, as lists do.
    BinaryStream mapTop(Hex("00 00 00 80"));
    EXPECT_TRUE((mapTop.ReadMap<std::uint32_t, std::uint32_t>().empty()));
    // A count far above the data fails as end of data, before the array is allocated.
    BinaryStream corrupt(Hex("FF FF FF 7F 01 00 00 00"));
    // The count is 2,147,483,647, but only four bytes follow: half an Int64 here, and exactly one
    // Int32 for the list below, which fails all the same.
    EXPECT_THROW(corrupt.ReadArray<std::int64_t>(), ex::EndOfDataException);
    BinaryStream corruptList(Hex("FF FF FF 7F 01 00 00 00"));
    EXPECT_THROW(corruptList.ReadList<std::int32_t>(), ex::EndOfDataException);
}

TEST(BinaryStreamCollections, ArraysOfNumbersTextsAndRecords) {
    // Three runs back to back, read in this order: a count of 3 and the floats 1, 2, 3; a count of
    // 2 with the text "a" (length 1) and an empty text (length 0); then two Int16 values with no
    // count of their own, which is why the last read is told how many to take.
    BinaryStream s(Hex("03 00 00 00 00 00 80 3F 00 00 00 40 00 00 40 40"
                       "02 00 00 00 01 00 00 00 61 00 00 00 00"
                       "02 00 01 00"));
    EXPECT_EQ(s.ReadArray<float>(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(s.ReadArray<std::string>(), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(s.ReadArray<std::int16_t>(2), (std::vector<std::int16_t>{2, 1}));

    const std::vector<Named> records{{1, "x"}, {2, "yz"}};
    BinaryStream r;
    r.WriteArray(records);
    // Writing leaves the position at the end, so without this the read would find no data.
    r.Seek(0, SeekOrigin::Begin);
    EXPECT_EQ(r.ReadArray<Named>(), records);
}

TEST(BinaryStreamCollections, WriteArrayOfACountPadsOrCuts) {
    // With an explicit count no count is written, and missing numbers become zeros of the
    // element's width: two Int32 values asked for as four give 16 bytes. Surplus elements are
    // dropped, as with the five Int16 values below.
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteArray(std::vector<std::int32_t>{1, 2}, 4); }),
              Hex("01000000 02000000 00000000 00000000"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteArray(std::vector<std::int8_t>{1, 2}, 4); }), Hex("01 02 00 00"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteArray(std::vector<std::int16_t>{1, 2, 3, 4, 5}, 4); }),
              Hex("0100 0200 0300 0400"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteBytesPadded(Bytes{7, 8, 9}, 2); }), Hex("07 08"));

    // Records are neither padded nor counted; asking for more than there are writes them and then fails.
    BinaryStream s;
    EXPECT_THROW(s.WriteArray(std::vector<Named>{{1, "a"}}, 2), ex::ArgumentOutOfRangeException);
    // The record written before the exception stays in the stream: id 1, length 1, then the letter
    // a. A caller that catches the exception has to reckon with this partial output.
    EXPECT_EQ(s.ToArray(), Hex("01000000 01000000 61"));
}

TEST(BinaryStreamCollections, WriteFormsDisagreeWithReadFormsOnPurpose) {
    // Text arrays are written short-counted UTF-16LE but read as counted UTF-8.
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteArray(std::vector<std::string>{"ab"}); }),
              Hex("01000000 0400 6100 6200"));
    // The Single array alone has a 16-bit count.
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteArray(std::vector<float>{1.0f}); }), Hex("0100 0000803F"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteList(std::list<std::string>{"a"}); }), Hex("01000000 0200 6100"));
}

TEST(BinaryStreamCollections, ListsReplaceOrAppend) {
    const Bytes two = Hex("02000000 0A000000 0B000000");
    std::list<std::int32_t> list{1, 2, 3};
    BinaryStream a(two);
    // The elements 1, 2, 3 are gone afterwards: this form empties the list before filling it,
    // while AppendList below leaves them in front.
    a.ReadList(list);
    EXPECT_EQ(list, (std::list<std::int32_t>{10, 11}));

    std::list<std::int32_t> appended{1, 2, 3};
    BinaryStream b(two);
    b.AppendList(appended);
    EXPECT_EQ(appended, (std::list<std::int32_t>{1, 2, 3, 10, 11}));

    // A given list keeps what was read into it before the data ended.
    std::list<std::int32_t> partial{9};
    // Announces three elements but holds one. The old 9 is already cleared when the read fails, so
    // the caller's list is changed even on an exception.
    BinaryStream c(Hex("03000000 0A000000"));
    EXPECT_THROW(c.ReadList(partial), ex::EndOfDataException);
    EXPECT_EQ(partial, (std::list<std::int32_t>{10}));
}

TEST(BinaryStreamCollections, SetsKeepOneOfEachElement) {
    // The count of 3 is the number of stored elements, not of distinct ones, so all three are
    // consumed although the set ends up with two.
    BinaryStream s(Hex("03000000 05000000 05000000 06000000"));
    EXPECT_EQ(s.ReadSet<std::int32_t>(), (std::unordered_set<std::int32_t>{5, 6}));
    std::unordered_set<std::uint64_t> given{99};
    BinaryStream u(Hex("01000000 0100000000000000"));
    // Reading into a given set replaces its contents; the 99 does not survive.
    u.ReadSet(given);
    EXPECT_EQ(given, (std::unordered_set<std::uint64_t>{1}));
    EXPECT_EQ(Written([](BinaryStream& w) { w.WriteSet(std::unordered_set<std::uint8_t>{7}); }), Hex("01000000 07"));
}

TEST(BinaryStreamMaps, RepeatedKeysByForm) {
    // Two entries with the same key: 7 to 1, then 7 to 2. Each form below meets the same bytes, so
    // the differing results come from the form alone.
    const Bytes sevenTwice = Hex("02000000 07000000 01000000 07000000 02000000");
    {
        BinaryStream s(sevenTwice);
        const auto map = s.ReadMap<std::uint32_t, std::uint32_t>();
        EXPECT_EQ(map, (std::unordered_map<std::uint32_t, std::uint32_t>{{7, 2}}));  // the last entry wins
    }
    {
        std::unordered_map<std::uint32_t, std::uint32_t> given{{1, 1}};
        BinaryStream s(sevenTwice);
        EXPECT_THROW(s.ReadMap(given), ex::DuplicateKeyException);
        EXPECT_EQ(given, (std::unordered_map<std::uint32_t, std::uint32_t>{{7, 1}}));  // emptied, then the first entry
        // 4 bytes of count plus two entries of 8 bytes each: the second value was read as well
        // before its key was refused.
        EXPECT_EQ(s.Position(), 20);  // failed at the second entry
    }
    {
        BinaryStream s(sevenTwice);
        // Here even the form that returns a new map refuses the repeat, unlike the unordered one
        // above.
        EXPECT_THROW((s.ReadSortedMap<std::uint32_t, std::uint32_t>()), ex::DuplicateKeyException);
    }
    {
        // The text-to-text map adds to what it holds: a key present from before is a duplicate too.
        std::unordered_map<std::string, std::string> given{{"k", "old"}};
        // One entry, "k" to "v", each text behind a 32-bit length.
        BinaryStream s(Hex("01000000 01000000 6B 01000000 76"));
        EXPECT_THROW(s.ReadMap(given), ex::DuplicateKeyException);
        std::unordered_map<std::string, std::string> other{{"a", "b"}};
        BinaryStream t(Hex("01000000 01000000 6B 01000000 76"));
        t.ReadMap(other);
        EXPECT_EQ(other, (std::unordered_map<std::string, std::string>{{"a", "b"}, {"k", "v"}}));
    }
    {
        // The text-to-text-array map is the one new map that refuses a repeated key.
        BinaryStream s(Hex("02000000 01000000 6B 00000000 01000000 6B 00000000"));
        EXPECT_THROW((s.ReadMap<std::string, std::vector<std::string>>()), ex::DuplicateKeyException);
    }
}

TEST(BinaryStreamMaps, TextFormsOfMapEntries) {
    // Byte keys read prefixed text values; SByte keys counted ones.
    BinaryStream byteKey(Hex("01000000 05 03 616263"));
    EXPECT_EQ((byteKey.ReadMap<std::uint8_t, std::string>()), (std::unordered_map<std::uint8_t, std::string>{{5, "abc"}}));
    BinaryStream sbyteKey(Hex("01000000 05 03000000 616263"));
    EXPECT_EQ((sbyteKey.ReadMap<std::int8_t, std::string>()), (std::unordered_map<std::int8_t, std::string>{{5, "abc"}}));
    // Text keys of the text-to-Int32 map are prefixed.
    BinaryStream textKey(Hex("01000000 01 78 2A000000"));
    EXPECT_EQ((textKey.ReadMap<std::string, std::int32_t>()), (std::unordered_map<std::string, std::int32_t>{{"x", 42}}));

    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteMap(std::unordered_map<std::uint8_t, std::string>{{1, "abc"}}); }),
              Hex("01000000 01 03 616263"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteMap(std::unordered_map<std::int32_t, std::string>{{1, "a"}}); }),
              Hex("01000000 01000000 0200 6100"));
    // A prefixed count of 200 takes two bytes.
    const std::string long200(200, 'z');
    const Bytes prefixed = Written([&](BinaryStream& s) { s.WriteMap(std::unordered_map<std::uint8_t, std::string>{{1, long200}}); });
    // The map's count takes bytes 0 to 3 and the key byte 4, so the prefix starts at 5. It carries
    // seven bits per byte, low part first, with the top bit meaning that more follows: 200 is 72 +
    // 1 * 128, giving 72 with the top bit set (0xC8), then 1.
    EXPECT_EQ(prefixed[5], 0xC8);
    EXPECT_EQ(prefixed[6], 0x01);
    BinaryStream back(prefixed);
    EXPECT_EQ((back.ReadMap<std::uint8_t, std::string>().at(1)), long200);
}

TEST(BinaryStreamMaps, SortedMapsAndRecordMaps) {
    // Stored as "b" to "1", then "a" to "2", so finding "a" first shows that the map orders by key
    // and not by the stream.
    BinaryStream s(Hex("02000000 01000000 62 01000000 31 01000000 61 01000000 32"));
    const auto sorted = s.ReadSortedMap<std::string, std::string>();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted.begin()->first, "a");

    const std::unordered_map<std::int32_t, Named> records{{3, Named{3, "c"}}};
    BinaryStream r;
    r.WriteMap(records);
    r.Seek(0, SeekOrigin::Begin);
    EXPECT_EQ((r.ReadMap<std::int32_t, Named>()), records);
    r.Seek(0, SeekOrigin::Begin);
    std::map<std::int32_t, Named> given{{9, Named{9, "z"}}};
    // The entry 9 is dropped: a given sorted map is emptied before it is filled.
    r.ReadSortedMap(given);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given.at(3).Name, "c");
}

TEST(BinaryStreamText, ShortCountedAndFixedWidthForms) {
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteString("abc"); }), Hex("0600 6100 6200 6300"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteString(std::nullopt); }), Hex("0000"));
    // The two UTF-8 bytes C3 A9 are one character outside ASCII, so they become a single question
    // mark (3F), and the length is 2.
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteAsciiString("a\xC3\xA9"); }), Hex("0200 61 3F"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteUtf8String("\xC3\xA9"); }), Hex("0200 C3A9"));
    // The width is in bytes and no length is written: 4 bytes hold two UTF-16 units, so the c is
    // cut. A missing text fills the width with zeros, and a short one is padded with them.
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteFixedString("abc", 4); }), Hex("6100 6200"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteFixedString(std::nullopt, 3); }), Hex("000000"));
    EXPECT_EQ(Written([](BinaryStream& s) { s.WriteFixedAsciiString("ab", 4); }), Hex("6162 0000"));
}

TEST(BinaryStreamText, SixteenBitCountsRefuseWhatTheyCannotCount) {
    BinaryStream s;
    const std::string tooLong(65536, 'a');
    EXPECT_THROW(s.WriteUtf8String(tooLong), ex::OverflowException);
    // The limit of 65,535 applies to the encoded size, so UTF-16 text reaches it at half as many
    // characters: 32,767 of them still fit.
    EXPECT_THROW(s.WriteString(std::string(32768, 'a')), ex::OverflowException);  // 65,536 bytes of UTF-16
    EXPECT_THROW(s.WriteCharArray(std::vector<char16_t>(65536, u'a')), ex::OverflowException);
    EXPECT_THROW(s.WriteArray(std::vector<float>(65536, 1.0f)), ex::OverflowException);
    // The size is checked before the count goes out, so a refused call leaves no stray count
    // behind.
    EXPECT_EQ(s.Length(), 0);  // nothing was written by the refused calls
    s.WriteUtf8String(std::string(65535, 'a'));
    // The longest text allowed: 2 bytes of count and 65,535 of data.
    EXPECT_EQ(s.Length(), 65537);
}

TEST(BinaryStreamText, CharacterArrays) {
    // The count is in characters, not bytes: C3 A9 is one character and 41 the other, so a count
    // of 2 covers three bytes.
    BinaryStream s(Hex("02 00 C3 A9 41"));
    EXPECT_EQ(s.ReadCharArray(), (std::vector<char16_t>{u'\u00E9', u'A'}));
    EXPECT_EQ(Written([](BinaryStream& w) { w.WriteCharArray({u'\u00E9', u'A'}); }), Hex("0200 C3A9 41"));
    EXPECT_EQ(Written([](BinaryStream& w) { w.WriteChars({u'a', u'b', u'c'}, 2); }), Hex("61 62"));
    BinaryStream w;
    // Unlike WriteArray with numbers, asking for more characters than there are is an error and
    // not padded.
    EXPECT_THROW(w.WriteChars({u'a'}, 2), ex::ArgumentException);
    // The first array is complete; the second announces three bytes and has one.
    BinaryStream shortBytes(Hex("0200 6162 0300 63"));
    EXPECT_EQ(shortBytes.ReadShortByteArray(), Hex("6162"));
    EXPECT_THROW(shortBytes.ReadShortByteArray(), ex::EndOfDataException);
}

TEST(BinaryStreamScalars, WritersRoundTripThroughReaders) {
    // The argument's type selects the Write overload and so the width, hence the explicitly typed
    // literals. The readers must then be called in the same order, since the stream holds no type
    // marks.
    BinaryStream s;
    s.Write(true);
    s.Write(std::uint8_t{200});
    s.Write(std::int8_t{-5});
    s.Write(u'\u4E2D');
    s.Write(std::int16_t{-300});
    s.Write(std::uint16_t{60000});
    s.Write(std::int32_t{-70000});
    s.Write(std::uint32_t{4000000000u});
    s.Write(std::int64_t{-5000000000});
    // Above the largest Int64 (about 9.22e18), so it would come back wrong if it passed through a
    // signed type on the way to a double or text; the UInt32 of 4,000,000,000 does the same for
    // Int32.
    s.Write(std::uint64_t{18000000000000000000u});
    s.Write(0.25f);
    s.Write(-0.125);
    s.Write(Decimal{1, 2, 3, 0x80020000u});
    s.Seek(0, SeekOrigin::Begin);
    EXPECT_TRUE(s.ReadBoolean());
    EXPECT_EQ(s.ReadByte(), 200);
    EXPECT_EQ(s.ReadSByte(), -5);
    EXPECT_EQ(s.ReadChar(), u'\u4E2D');
    EXPECT_EQ(s.ReadInt16(), -300);
    EXPECT_EQ(s.ReadUInt16(), 60000);
    EXPECT_EQ(s.ReadInt32(), -70000);
    EXPECT_EQ(s.ReadUInt32(), 4000000000u);
    EXPECT_EQ(s.ReadInt64(), -5000000000);
    EXPECT_EQ(s.ReadUInt64(), 18000000000000000000u);
    EXPECT_EQ(s.ReadSingle(), 0.25f);
    EXPECT_EQ(s.ReadDouble(), -0.125);
    EXPECT_EQ(s.ReadDecimal(), (Decimal{1, 2, 3, 0x80020000u}));
    // Nothing may be left: a writer and reader that disagreed in width would show up here, if not
    // earlier.
    EXPECT_THROW(s.ReadByte(), ex::EndOfDataException);
}

TEST(BinaryStreamRecords, ByReferenceRecordReadFillsTheRecordInPlace) {
    // A record {5, "q"} without any count, followed by a counted array holding the one record {6,
    // "r"}. Read picks the form from the type of its argument.
    BinaryStream s(Hex("05000000 01000000 71  01000000 06000000 01000000 72"));
    Named held{1, "old"};
    Named* const address = &held;
    s.Read(held);
    EXPECT_EQ(address->Id, 5);
    EXPECT_EQ(held.Name, "q");
    std::vector<Named> array;
    s.Read(array);  // a counted array of records
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], (Named{6, "r"}));
    BinaryStream n(Hex("07000000 00000000"));
    EXPECT_EQ(n.ReadRecord<Named>(), (Named{7, ""}));
}
