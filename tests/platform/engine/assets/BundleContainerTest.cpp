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
    EXPECT_FLOAT_EQ(read[1].PixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(read[1].PivotX, 0.5f);
    EXPECT_FLOAT_EQ(read[2].LengthSeconds, 0.5f);
}

TEST(BundleContainer, TheWriterRefusesWhatTheReaderWouldRefuse) {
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
    const auto good = BundleContainer::Write(assettest::EveryKind().entries);
    for (std::size_t n = 0; n < good.size(); n += 7)
        EXPECT_THROW(BundleContainer::Read(std::span(good.data(), n)), plat::engine::Exception) << n << " bytes";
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
    EXPECT_TRUE(BundleContainer::Read(BundleContainer::Write({})).empty());
}
