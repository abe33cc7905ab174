// Every pair of collection forms whose layouts agree, written and read back: instantiates the forms that
// the other tests do not touch and shows each pair keeps its data.
#include <gtest/gtest.h>

#include "config/BinaryStream.h"
#include "config/Bytes.h"

using namespace seekpix;
using seekpix::test::Hex;

namespace {

// Writes, rewinds and reads on one stream; the read callback checks the values itself. The final
// comparison adds that the reader consumed exactly the bytes written, so a form that returns the
// right data but stops early is caught too. The length is taken before reading to have a fixed
// mark.
template <class Write, class Read>
void RoundTrip(Write&& write, Read&& read) {
    BinaryStream s;
    write(s);
    const std::int32_t written = s.Length();
    s.Seek(0, SeekOrigin::Begin);
    read(s);
    EXPECT_EQ(s.Position(), written);
}

}  // namespace

TEST(BinaryStreamForms, NumericArraysListsAndSets) {
    const std::vector<std::uint64_t> u64{1, 2, 3};
    RoundTrip([&](BinaryStream& s) { s.WriteArray(u64); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadArray<std::uint64_t>(), u64); });
    const std::vector<std::int16_t> i16{-1, 2};
    RoundTrip([&](BinaryStream& s) { s.WriteArray(i16); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadArray<std::int16_t>(), i16); });
    const std::vector<std::uint8_t> u8{9, 8};
    RoundTrip([&](BinaryStream& s) { s.WriteArray(u8); }, [&](BinaryStream& s) {
        // Read has no template argument here; the vector's type alone leads it to the counted
        // array form.
        std::vector<std::uint8_t> back;
        s.Read(back);
        EXPECT_EQ(back, u8);
    });
    const std::list<float> floats{1.5f, -2.0f};
    RoundTrip([&](BinaryStream& s) { s.WriteList(floats); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadList<float>(), floats); });
    const std::list<std::uint16_t> u16{7};
    RoundTrip([&](BinaryStream& s) { s.WriteList(u16); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadList<std::uint16_t>(), u16); });
    const std::list<std::uint64_t> l64{5, 6};
    RoundTrip([&](BinaryStream& s) { s.WriteList(l64); }, [&](BinaryStream& s) {
        // Starts with an element that was never written, so equality also shows that Read replaces
        // the contents instead of appending to them.
        std::list<std::uint64_t> back{1};
        s.Read(back);
        EXPECT_EQ(back, l64);
    });
    const std::unordered_set<std::uint32_t> set32{4, 5};
    // Sets have no fixed order, so the bytes may come out as 4, 5 or 5, 4. Comparing sets and not
    // bytes keeps the test independent of that.
    RoundTrip([&](BinaryStream& s) { s.WriteSet(set32); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadSet<std::uint32_t>(), set32); });
    const std::unordered_set<std::uint64_t> set64{4};
    RoundTrip([&](BinaryStream& s) { s.WriteSet(set64); }, [&](BinaryStream& s) { EXPECT_EQ(s.ReadSet<std::uint64_t>(), set64); });
}

TEST(BinaryStreamForms, MapsWhoseWriteAndReadAgree) {
    const std::unordered_map<std::uint8_t, std::uint32_t> a{{1, 2}, {3, 4}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(a); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadMap<std::uint8_t, std::uint32_t>()), a); });
    const std::unordered_map<std::int8_t, std::uint64_t> b{{-1, 2}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(b); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadMap<std::int8_t, std::uint64_t>()), b); });
    // The key 300 needs both of its bytes (2C 01), so a key cut to one byte would come back as 44.
    const std::unordered_map<std::uint16_t, std::int8_t> c{{300, -3}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(c); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadMap<std::uint16_t, std::int8_t>()), c); });
    const std::unordered_map<std::int32_t, std::int32_t> d{{-7, 7}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(d); }, [&](BinaryStream& s) {
        // The entry for 1 must vanish: Read into a given map replaces what it held.
        std::unordered_map<std::int32_t, std::int32_t> back{{1, 1}};
        s.Read(back);
        EXPECT_EQ(back, d);
    });
    // Written from an unordered map and read into a sorted one: the two kinds share a layout, so
    // either can read the other's bytes for these types. The key 70000 does not fit in 16 bits and
    // would come back as 4464 if it were narrowed.
    const std::unordered_map<std::uint32_t, std::uint16_t> e{{70000, 9}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(e); }, [&](BinaryStream& s) {
        std::map<std::uint32_t, std::uint16_t> sorted;
        s.Read(sorted);
        EXPECT_EQ(sorted, (std::map<std::uint32_t, std::uint16_t>{{70000, 9}}));
    });
    // A value with only bit 40 set would turn into 0 if just its low 32 bits were kept; the key in
    // the next case does the same with bit 50.
    const std::unordered_map<std::uint32_t, std::uint64_t> f{{1, 1ull << 40}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(f); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadMap<std::uint32_t, std::uint64_t>()), f); });
    const std::unordered_map<std::uint64_t, std::int32_t> g{{1ull << 50, -1}};
    // Looks the key up with at, which throws if it is absent, so the test fails on a wrong key as
    // well as on a wrong value.
    RoundTrip([&](BinaryStream& s) { s.WriteMap(g); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadSortedMap<std::uint64_t, std::int32_t>().at(1ull << 50)), -1); });
    const std::unordered_map<std::int8_t, std::uint32_t> h{{5, 6}};
    RoundTrip([&](BinaryStream& s) { s.WriteMap(h); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadSortedMap<std::int8_t, std::uint32_t>().at(5)), 6u); });
    // Byte keys write and read prefixed text values.
    const std::unordered_map<std::uint8_t, std::string> i{{2, "\xC3\xA9t\xC3\xA9"}};
    // The text is three characters but five bytes in UTF-8, so a mix-up of the two counts would
    // cut it or misplace the end position that RoundTrip checks.
    RoundTrip([&](BinaryStream& s) { s.WriteMap(i); }, [&](BinaryStream& s) { EXPECT_EQ((s.ReadMap<std::uint8_t, std::string>()), i); });
}

TEST(BinaryStreamForms, WriteFormsWithoutAMatchingRead) {
    // Text values behind UInt32 keys are written short-counted UTF-16LE but read prefixed UTF-8.
    BinaryStream s;
    s.WriteMap(std::unordered_map<std::uint32_t, std::string>{{1, "a"}});
    // Map count 1, key 1, then the text's length in bytes (2, for one UTF-16 unit) and the letter
    // a. Only the written bytes are checked, with no read back.
    EXPECT_EQ(s.ToArray(), Hex("01 00 00 00  01 00 00 00  02 00 61 00"));
    // Text keys and values alike are short-counted UTF-16LE.
    BinaryStream u;
    u.WriteMap(std::unordered_map<std::string, std::string>{{"k", "v"}});
    // One entry in ten bytes after the count would be wrong by two: each text is a 2-byte length
    // and one 2-byte unit, so 4 + 4 + 4 = 12 in all.
    EXPECT_EQ(u.ToArray(), Hex("01 00 00 00  02 00 6B 00  02 00 76 00"));
    BinaryStream t;
    t.WriteMap(std::unordered_map<std::uint64_t, std::int8_t>{{1, 1}});
    t.WriteMap(std::unordered_map<std::uint16_t, std::uint32_t>{{1, 1}});
    // Both maps go into the same stream, so the lengths add up. Each has a 4-byte count and one
    // entry: 4 + 8 + 1 = 13 for the first and 4 + 2 + 4 = 10 for the second, 23 together. The sum
    // shows that keys and values keep the width of their types and gain no padding.
    EXPECT_EQ(t.Length(), (4 + 8 + 1) + (4 + 2 + 4));
}
