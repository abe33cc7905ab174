/*
 * Pins down which bundle names and asset paths are accepted and how a bundle name becomes a file
 * path. Names and paths follow different rules: an asset path may contain slashes and capitals, a
 * bundle name neither.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/assets/BundlePathConfig.h"

using seekpix::BundlePathConfig;

TEST(BundlePathConfig, BundleNamesArePlainLowerCaseFileNames) {
    for (const char* good : {"common_res", "mainview_desc.ab", "a", "level-01.ab", "assetmanifest.ab"})
        EXPECT_TRUE(BundlePathConfig::IsValidBundleName(good)) << good;
    for (const char* bad : {"", "../secret", "..", "a/b", "/etc/passwd", "a\\b", ".hidden", "Common_Res",
                            "a..b", "with space", "tab\t", "-dash"})
        EXPECT_FALSE(BundlePathConfig::IsValidBundleName(bad)) << bad;
    // The letter itself is allowed, so the length of 129 is what gets this name refused.
    EXPECT_FALSE(BundlePathConfig::IsValidBundleName(std::string(129, 'a')));
}

TEST(BundlePathConfig, BundleFilePathRefusesWhatIsNotAPlainName) {
    // The folder is static state shared with other tests in the program, so it is put back at the
    // end.
    const std::string saved = BundlePathConfig::StreamingAssetsPath();
    // The trailing slash must not be doubled when a name is appended.
    BundlePathConfig::SetStreamingAssetsPath("/data/sa/");
    EXPECT_EQ(BundlePathConfig::BundleFilePath("common_res"), "/data/sa/common_res");
    EXPECT_EQ(BundlePathConfig::ManifestBundlePath(), "/data/sa/assetmanifest.ab");
    EXPECT_FALSE(BundlePathConfig::BundleFilePath("../../etc/passwd"));
    EXPECT_FALSE(BundlePathConfig::BundleFilePath("/etc/passwd"));
    BundlePathConfig::SetStreamingAssetsPath(saved);
}

TEST(BundlePathConfig, AssetPathsAreRelativeSlashSeparatedSegments) {
    for (const char* good : {"Assets/GameRes/Config/LevelConfig.bytes", "a", "x/y-z_1.png"})
        EXPECT_TRUE(BundlePathConfig::IsValidAssetPath(good)) << good;
    for (const char* bad : {"", "/abs/path", "a//b", "a/", "a/../b", "./a", "a/.", "a\\b", "a b", "a\tb", "\xE4\xB8\xAD"})
        EXPECT_FALSE(BundlePathConfig::IsValidAssetPath(bad)) << bad;
    EXPECT_EQ(BundlePathConfig::AssetNameOf("Assets/GameRes/a.png"), "a.png");
    // Without a slash the whole path is the asset name.
    EXPECT_EQ(BundlePathConfig::AssetNameOf("a.png"), "a.png");
}
