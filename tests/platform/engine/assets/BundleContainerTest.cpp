/*
 * Checks the container format from both sides: what is written must read back equal, and invalid
 * entries or damaged bytes must raise an exception. The damage cases are tables of small
 * functions, each applied to a fresh valid copy so that one change alone explains the refusal. The
 * last test covers reading a picture's size from JPEG data, which reports failure through its
 * return value instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/assets/AssetFixtures.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/BundleContainer.h"

using plat::engine::AssetKind;
using plat::engine::BundleContainer;
using plat::engine::BundleEntry;

TEST(BundleContainer, RoundTripsEveryKindWithItsHeader) {
    const auto set = assettest::EveryKind();
    const auto bytes = BundleContainer::Write(set.entries);
    const auto read = BundleContainer::Read(bytes);
    ASSERT_EQ(read.size(), set.entries.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].Kind, set.entries[i].Kind);
        EXPECT_EQ(read[i].Name, set.entries[i].Name);
        EXPECT_TRUE(std::equal(read[i].Data.begin(), read[i].Data.end(), set.entries[i].Data.begin(),
                               set.entries[i].Data.end()));
    }
    EXPECT_EQ(read[1].Width, 300u);
    EXPECT_EQ(read[1].Height, 200u);
    // The set leaves the scale and pivot at the entry's defaults, so this checks that fields
    // nobody assigned survive the trip too.
    EXPECT_FLOAT_EQ(read[1].PixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(read[1].PivotX, 0.5f);
    EXPECT_FLOAT_EQ(read[2].LengthSeconds, 0.5f);
}

TEST(BundleContainer, TheWriterRefusesWhatTheReaderWouldRefuse) {
    // Each function breaks one entry, by its index in the set. For example, width 301 contradicts
    // the 300 in the PNG header, and data[0] is the text "rows", neither PNG nor WAV.
    const std::pair<const char*, std::function<void(assettest::EntrySet&)>> cases[] = {
        {"texture size differs from its PNG", [](auto& s) { s.entries[1].Width = 301; }},
        {"texture that is not a PNG", [](auto& s) { s.entries[1].Data = s.data[0]; }},
        {"zero pixels per unit", [](auto& s) { s.entries[1].PixelsPerUnit = 0; }},
        {"audio that is not WAV", [](auto& s) { s.entries[2].Data = s.data[0]; }},
        {"negative audio length", [](auto& s) { s.entries[2].LengthSeconds = -1; }},
        {"name with a separator", [](auto& s) { s.entries[0].Name = "a/b"; }},
        {"empty name", [](auto& s) { s.entries[0].Name.clear(); }},
        {"repeated name", [](auto& s) { s.entries[3].Name = s.entries[0].Name; }},
    };
    for (const auto& [what, damage] : cases) {
        auto set = assettest::EveryKind();
        damage(set);
        EXPECT_THROW(BundleContainer::Write(set.entries), plat::engine::ArgumentException) << what;
    }
}

TEST(BundleContainer, TheReaderRefusesDamagedBytes) {
    // The temporary set lives until Write returns, which matters because its entries only point at
    // bytes the set owns.
    const auto good = BundleContainer::Write(assettest::EveryKind().entries);
    // Tries the prefixes of 0, 7, 14 and so on, stopping short of the full size, since the whole
    // container is valid.
    for (std::size_t n = 0; n < good.size(); n += 7)
        EXPECT_THROW(BundleContainer::Read(std::span(good.data(), n)), plat::engine::Exception) << n << " bytes";
    // The offsets follow the layout: magic from byte 0, version from 4, entry count in 6 to 9, and
    // the first entry's kind at 10. A change to the layout must move them.
    const std::pair<const char*, std::function<void(std::vector<std::uint8_t>&)>> cases[] = {
        {"magic", [](auto& b) { b[0] = 'X'; }},
        {"version", [](auto& b) { b[4] = 9; }},
        {"entry count past the data", [](auto& b) { b[6] = b[7] = b[8] = b[9] = 0xFF; }},
        {"unknown kind", [](auto& b) { b[10] = 77; }},
        {"trailing byte", [](auto& b) { b.push_back(0); }},
    };
    for (const auto& [what, damage] : cases) {
        auto bytes = good;
        damage(bytes);
        EXPECT_THROW(BundleContainer::Read(bytes), plat::engine::Exception) << what;
    }
    // No entries is a valid container, not an error.
    EXPECT_TRUE(BundleContainer::Read(BundleContainer::Write({})).empty());
}

// Level and story pictures travel as JPEG; their size comes from the first start-of-frame segment, and no
// segment length may lead past the data.
TEST(BundleContainer, ReadsTheSizeOfAJpegFromItsFrameHeader) {
    using Bytes = std::vector<std::uint8_t>;
    // A segment's length counts its own two bytes, so 4 here means two bytes of payload.
    const Bytes app0 = {0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46};
    // Marker C4 sits among the frame markers' numbers but is a Huffman table, so the reader must
    // step over it and not take a size from it.
    const Bytes dht = {0xFF, 0xC4, 0x00, 0x03, 0x00};
    auto frame = [](std::uint8_t marker) {
        // Height comes before width: 0x0546 is 1350 and 0x0438 is 1080. The length 0x0B covers the
        // 11 bytes after the marker.
        return Bytes{0xFF, marker, 0x00, 0x0B, 0x08, 0x05, 0x46, 0x04, 0x38, 0x03, 0x01, 0x11, 0x00};
    };
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes out = {0xFF, 0xD8};
        for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    // The refused cases each stop the walk differently; for example, length 0x4000 claims 16384
    // bytes where three remain, and a scan marker ends the search although a frame follows it.
    const struct {
        const char* what;
        Bytes data;
        bool readable;
    } cases[] = {
        {"baseline after an APP0 and a Huffman table", join({app0, dht, frame(0xC0)}), true},
        {"progressive", join({frame(0xC2)}), true},
        {"no start of image", Bytes{0xFF, 0xE0, 0x00, 0x02}, false},
        {"segment longer than the data", join({Bytes{0xFF, 0xE0, 0x40, 0x00, 0x00}}), false},
        {"scan before any frame", join({Bytes{0xFF, 0xDA, 0x00, 0x02}, frame(0xC0)}), false},
        {"frame header cut short", join({Bytes{0xFF, 0xC0, 0x00, 0x04, 0x08, 0x05}}), false},
    };
    for (const auto& c : cases) {
        std::uint32_t w = 0, h = 0;
        EXPECT_EQ(BundleContainer::ReadImageSize(c.data, w, h), c.readable) << c.what;
        // The size is checked only on success; the test promises nothing about it after a refusal.
        if (c.readable) {
            EXPECT_EQ(w, 1080u) << c.what;
            EXPECT_EQ(h, 1350u) << c.what;
        }
    }
}
