/*
 * Exercises the manager that opens bundle files, counts their holders and looks items up in a
 * manifest by the CRC of their path. The fixture writes four small bundles and lists three assets,
 * two of which share a bundle and a dependency, so that counts can be followed as holders come and
 * go. The manager is a single shared instance, and its manifest reflects the latest Init, so files
 * and listings must be in place before Init runs. The later tests feed it stale bundles, unusable
 * names, and damaged files, and expect empty results with no records left over.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/Crc32.h"
#include "core/assets/ResourceTestBundles.h"

using seekpix::AssetBundleManager;
using seekpix::Crc32;
using resourcetest::BundleBuilder;

namespace {

class AssetBundleManagerTest : public resourcetest::ResourceFixture {
protected:
    // The List calls only describe manifest entries; they take effect at Init, which therefore
    // comes last. Both pics items need shared, but only a.txt needs atlas, so releasing a.txt
    // alone must close atlas and nothing else.
    void SetUp() override {
        ResourceFixture::SetUp();
        WriteBundle("shared", BundleBuilder().Text("s.txt", "shared"));
        WriteBundle("atlas", BundleBuilder().Text("t.txt", "atlas"));
        WriteBundle("pics", BundleBuilder().Text("a.txt", "a").Text("b.txt", "b"));
        WriteBundle("loose", BundleBuilder().Text("c.txt", "c"));
        List("Assets/a.txt", "pics", {"shared", "atlas"});
        List("Assets/b.txt", "pics", {"shared"});
        List("Assets/c.txt", "loose");
        Init();
    }
    static AssetBundleManager& Bundles() { return AssetBundleManager::Instance(); }
};

}  // namespace

TEST_F(AssetBundleManagerTest, ItemBundlesCountOneReferencePerBundleAcrossDependencies) {
    auto a = Bundles().LoadItemBundles(Crc32::Compute("Assets/a.txt"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->Bundle);
    EXPECT_EQ(a->AssetName, "a.txt");
    EXPECT_EQ((std::vector{BundleRefs("pics"), BundleRefs("shared"), BundleRefs("atlas")}), (std::vector{1, 1, 1}));

    auto b = Bundles().LoadItemBundles(Crc32::Compute("Assets/b.txt"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Bundle, a->Bundle);  // one open bundle, two holders
    // Loading b adds one to its own bundle and one to its single dependency: pics 1+1, shared 1+1,
    // while atlas stays at 1.
    EXPECT_EQ((std::vector{BundleRefs("pics"), BundleRefs("shared"), BundleRefs("atlas")}), (std::vector{2, 2, 1}));

    // The false result goes with pics staying open for b. Each of the three counts still drops by
    // one, which takes atlas to 0 and closes it.
    EXPECT_FALSE(Bundles().UnloadItemBundles(a));
    EXPECT_EQ((std::vector{BundleRefs("pics"), BundleRefs("shared"), BundleRefs("atlas")}), (std::vector{1, 1, 0}));
    EXPECT_FALSE(Bundles().FindBundle("atlas"));
    // A separate reference is taken before the unload so that the bundle's state can still be
    // asked once the manager has forgotten it.
    auto pics = b->Bundle;
    Bundles().UnloadItemBundles(b);
    EXPECT_FALSE(Bundles().FindBundle("pics"));
    EXPECT_FALSE(Bundles().FindBundle("shared"));
    EXPECT_FALSE(pics->IsLoaded());
    EXPECT_EQ(Bundles().BundleRefPool().SpawnedCount(), 0);
}

TEST_F(AssetBundleManagerTest, LoadBundleCountsAndTheLastUnloadClosesIt) {
    auto first = Bundles().LoadBundle("loose");
    auto second = Bundles().LoadBundle("loose");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // An unload that merely lowers the count from 2 to 1 also returns true; the result says that
    // the bundle was known, not that it closed.
    EXPECT_TRUE(Bundles().UnloadBundle("loose"));
    EXPECT_EQ(BundleRefs("loose"), 1);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(Bundles().UnloadBundle("loose"));
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_FALSE(Bundles().FindBundle("loose"));
    EXPECT_FALSE(Bundles().UnloadBundle("loose"));  // not loaded any more: reported, false
}

TEST_F(AssetBundleManagerTest, ABundleUnloadedByOtherMeansLoadsAgain) {
    auto bundle = Bundles().LoadBundle("loose");
    ASSERT_TRUE(bundle);
    bundle->Unload(true);  // the engine's own unloading, behind the manager's back
    // Both ways of opening must notice the dead bundle. The count stays 1 rather than growing to
    // 2, because the stale record's holder is not added to the new one. Each pass ends by killing
    // the bundle again, which leaves a dead record for the unload after the loop.
    for (auto open : {&AssetBundleManager::LoadBundle, &AssetBundleManager::GetBundle}) {
        auto again = (Bundles().*open)("loose");
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->IsLoaded());
        EXPECT_EQ(BundleRefs("loose"), 1);
        again->Unload(true);
    }
    // A record whose bundle died is dropped at the last unload, so it never blocks a later load.
    EXPECT_TRUE(Bundles().UnloadBundle("loose"));
    EXPECT_FALSE(Bundles().FindBundle("loose"));
    EXPECT_TRUE(Bundles().LoadBundle("loose"));
}

TEST_F(AssetBundleManagerTest, RefusesNamesThatAreNotPlainFileNames) {
    // A file outside the folder that would open if the name were joined as given.
    WriteBundle("outside", BundleBuilder().Text("x.txt", "x"));
    // The folder must exist for "sub/../outside" to lead to the bundle just written; otherwise the
    // open could fail merely because sub is absent, and the name check would go untested.
    std::filesystem::create_directories(dir_ / "sub");
    for (const char* name : {"../outside", "sub/../outside", "/etc/passwd", "sub/outside", ""}) {
        EXPECT_FALSE(Bundles().LoadBundle(name)) << name;
        EXPECT_FALSE(Bundles().GetBundle(name)) << name;
    }
    EXPECT_EQ(Bundles().BundleRefPool().SpawnedCount(), 0);
}

TEST_F(AssetBundleManagerTest, MissingKeysAndFilesGiveNone) {
    EXPECT_FALSE(Bundles().LoadItemBundles(Crc32::Compute("Assets/unknown.txt")));
    EXPECT_FALSE(Bundles().UnloadItemBundles(nullptr));
    EXPECT_FALSE(Bundles().LoadBundle("nosuchbundle"));
    EXPECT_FALSE(Bundles().UnloadBundleByName(""));
}

TEST_F(AssetBundleManagerTest, ARepeatedManifestKeyKeepsTheFirstEntry) {
    List("Assets/c.txt", "pics");
    Init();
    EXPECT_EQ(Bundles().FindItem(Crc32::Compute("Assets/c.txt"))->BundleName, "loose");
    // Four entries were listed, two with the same key, so three remain.
    EXPECT_EQ(Bundles().ManifestSize(), 3u);
}

TEST_F(AssetBundleManagerTest, ADamagedOrMissingManifestLeavesItEmpty) {
    std::filesystem::remove(dir_ / "assetmanifest.ab");
    // The manager's own Init is called, not the fixture's, which would put the listed entries into
    // effect. SetUp had loaded three, so a size of 0 also shows that a failed Init keeps nothing
    // from the previous one.
    Bundles().Init();
    EXPECT_EQ(Bundles().ManifestSize(), 0u);
    // A manifest bundle without the manifest asset.
    WriteBundle("assetmanifest.ab", BundleBuilder().Text("Other", "x"));
    Bundles().Init();
    EXPECT_EQ(Bundles().ManifestSize(), 0u);
    WriteBundle("assetmanifest.ab", BundleBuilder().Text("AssetManifest", "not a manifest"));
    Bundles().Init();
    EXPECT_EQ(Bundles().ManifestSize(), 0u);
}

TEST_F(AssetBundleManagerTest, ABundleWithTheWrongPrefixLengthDoesNotOpen) {
    // Written as if it were named differently: its prefix is 32 bytes where "loose" needs 16.
    seekpix::BundleFileWriter::Write((dir_ / "loose").string(), "a-much-longer-bundle-name",
                                     BundleBuilder().Text("c.txt", "c").Entries());
    EXPECT_FALSE(Bundles().LoadBundle("loose"));
}
