/*
 * Checks that a manifest survives being written and read back, and that neither direction accepts
 * bad data. Write refuses entries that break the rules for names, paths and keys, while Read
 * refuses bytes that are cut short, too long or inconsistent. Repeated keys pass through both
 * unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "platform/engine/Exceptions.h"

using seekpix::ABBase;
using seekpix::AssetBase;
using seekpix::ManifestCodec;

namespace {

// Builds a consistent entry: the key is computed from the path and the asset name is what follows
// the last slash. Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is
// used.
ABBase Entry(const std::string& path, const std::string& bundle, std::vector<std::string> dependencies = {}) {
    return ABBase{path, seekpix::Crc32::Compute(path), bundle, path.substr(path.rfind('/') + 1), std::move(dependencies)};
}

}  // namespace

TEST(ManifestCodec, RoundTripsEveryFieldInOrder) {
    AssetBase manifest;
    manifest.ABbaseList = {Entry("Assets/a/x.png", "pics", {"atlas", "common_res"}), Entry("Assets/b.bytes", "cfg"),
                           Entry("Assets/b.bytes", "cfg")};  // a repeated key is the bundle manager's to judge
    const AssetBase read = ManifestCodec::Read(ManifestCodec::Write(manifest));
    ASSERT_EQ(read.ABbaseList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.ABbaseList[i].Path, manifest.ABbaseList[i].Path);
        EXPECT_EQ(read.ABbaseList[i].CRC, manifest.ABbaseList[i].CRC);
        EXPECT_EQ(read.ABbaseList[i].ABName, manifest.ABbaseList[i].ABName);
        EXPECT_EQ(read.ABbaseList[i].AssetName, manifest.ABbaseList[i].AssetName);
        EXPECT_EQ(read.ABbaseList[i].ABDependencies, manifest.ABbaseList[i].ABDependencies);
    }
}

TEST(ManifestCodec, RefusesEntriesTheGameCouldNotUse) {
    // Each change spoils one valid entry. The parent-step case recomputes the CRC for its new
    // path, so that the path rule refuses it and not the key check.
    const std::pair<const char*, std::function<void(ABBase&)>> cases[] = {
        {"key not the CRC of the path", [](ABBase& e) { e.CRC ^= 1; }},
        {"bundle name with a path", [](ABBase& e) { e.ABName = "../outside"; }},
        {"absolute dependency", [](ABBase& e) { e.ABDependencies = {"/etc/passwd"}; }},
        {"path with a parent step", [](ABBase& e) { e.Path = "a/../b"; e.CRC = seekpix::Crc32::Compute(e.Path); }},
        {"empty asset name", [](ABBase& e) { e.AssetName.clear(); }},
    };
    for (const auto& [what, damage] : cases) {
        AssetBase manifest;
        manifest.ABbaseList = {Entry("Assets/a.png", "pics")};
        damage(manifest.ABbaseList[0]);
        EXPECT_THROW(ManifestCodec::Write(manifest), plat::engine::ArgumentException) << what;
    }
}

TEST(ManifestCodec, RefusesDamagedBytes) {
    AssetBase manifest;
    manifest.ABbaseList = {Entry("Assets/a.png", "pics", {"dep"})};
    const auto good = ManifestCodec::Write(manifest);
    // Every truncation fails cleanly.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(ManifestCodec::Read(std::span(good.data(), n)), plat::engine::Exception) << n << " bytes";
    // A single extra byte after a complete manifest is enough for refusal.
    auto trailing = good;
    trailing.push_back(0);
    EXPECT_THROW(ManifestCodec::Read(trailing), plat::engine::FormatException);
    auto huge = good;
    // Four bytes of 0xFF make the count 4294967295, far more entries than the data holds; it must
    // be refused rather than believed.
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;  // entry count
    EXPECT_THROW(ManifestCodec::Read(huge), plat::engine::FormatException);
    auto version = good;
    // Only the version byte differs from the good data, so nothing else can cause the refusal.
    version[4] = 2;
    EXPECT_THROW(ManifestCodec::Read(version), plat::engine::FormatException);
}
