/*
 * Exercises the resource manager on real bundle files: loading by path, reference counting,
 * release, and the trimming of released records. A test writes bundles, lists their paths and
 * calls Init before it loads, since lookups go through the manifest that Init reads. Assets are
 * keyed by the CRC of their path, and the same record carries the reference count that loads raise
 * and releases lower. EvictionTest adds two large bundles, so that enough records can be released
 * to start a trim, and looks at the effect on cached assets, pooled objects and bundle references
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/assets/TemplateAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "core/assets/ResourceTestBundles.h"

using plat::engine::Sprite;
using plat::engine::TemplateAsset;
using plat::engine::TextAsset;
using plat::engine::Texture2D;
using resourcetest::BundleBuilder;
using seekpix::Crc32;
using seekpix::ObjectManager;
using seekpix::ResourceManager;

namespace {

class ResourceManagerTest : public resourcetest::ResourceFixture {
protected:
    static ResourceManager& Resources() { return ResourceManager::Instance(); }
    std::shared_ptr<seekpix::ResItem> Record(const std::string& path) {
        // The record comes from the bundle manager and not from the cache, so a test can read its
        // count while the asset is released or loaded anew.
        return seekpix::AssetBundleManager::Instance().FindItem(Crc32::Compute(path));
    }
};

// A bundle of many templates and one of texts, for filling the eviction list.
class EvictionTest : public ResourceManagerTest {
protected:
    // More than the 100 released records that start a trim; the highest index the tests use is
    // 101.
    static constexpr int Count = 120;
    static std::string TemplatePath(int i) { return "Assets/T/t" + std::to_string(i) + ".template"; }
    static std::string TextPath(int i) { return "Assets/X/x" + std::to_string(i) + ".txt"; }

    void SetUp() override {
        // The base comes first because it creates the folder that WriteBundle writes into and
        // resets the managers.
        ResourceManagerTest::SetUp();
        BundleBuilder templates, texts;
        for (int i = 0; i < Count; ++i) {
            templates.Template("t" + std::to_string(i) + ".template", "T" + std::to_string(i));
            texts.Text("x" + std::to_string(i) + ".txt", std::to_string(i));
            List(TemplatePath(i), "templates");
            List(TextPath(i), "texts");
        }
        WriteBundle("templates", templates);
        WriteBundle("texts", texts);
        // Init comes last: it writes the manifest from the List calls made so far.
        Init();
    }
};

}  // namespace

TEST_F(ResourceManagerTest, LoadsOnceAndCountsEveryLoad) {
    WriteBundle("cfg", BundleBuilder().Text("LevelConfig.bytes", "rows").Texture("pic.png", 64, 32));
    List("Assets/Config/LevelConfig.bytes", "cfg");
    List("Assets/Pics/pic.png", "cfg");
    Init();

    auto first = Resources().LoadAsset<TextAsset>("Assets/Config/LevelConfig.bytes");
    auto second = Resources().LoadAsset<TextAsset>("Assets/Config/LevelConfig.bytes");
    ASSERT_TRUE(first);
    // The second load returns the very same object and only adds a reference, which is why the
    // count below is 2.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->text(), "rows");
    auto record = Record("Assets/Config/LevelConfig.bytes");
    EXPECT_EQ(record->RefCount, 2);
    EXPECT_EQ(record->AssetName, "LevelConfig.bytes");
    EXPECT_EQ(record->InstanceId, first->GetInstanceID());

    // A cached asset asked for as another type: none, and still one reference more.
    EXPECT_FALSE(Resources().LoadAsset<Sprite>("Assets/Config/LevelConfig.bytes"));
    EXPECT_EQ(record->RefCount, 3);

    // A texture answers as its sprite: 100 pixels per unit, pivot at the centre, the PNG kept for the renderer.
    auto sprite = Resources().LoadAsset<Sprite>("Assets/Pics/pic.png");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    // 64 pixels at 100 pixels per unit make 0.64 units.
    EXPECT_FLOAT_EQ(sprite->bounds().width, 0.64f);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 64);
    const auto* owner = plat::engine::TextureAsset::Of(sprite->texture.get());
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->EncodedPng().size(), resourcetest::PngHeader(64, 32).size());
    // Asking for the texture gives the one beneath the sprite, so both types share a single loaded
    // image.
    EXPECT_EQ(Resources().LoadAsset<Texture2D>("Assets/Pics/pic.png").get(), sprite->texture.get());
}

TEST_F(ResourceManagerTest, GetSpriteFindsTheNamedSpriteOfAnAtlasAndCountsTheAtlasLoad) {
    WriteBundle("pics", BundleBuilder().Texture("pic.png", 64, 32).Text("notes.txt", "n"));
    List("Assets/Pics/pic.png", "pics");
    List("Assets/Pics/notes.txt", "pics");
    Init();
    // This load makes the count of notes.txt 1 before the table starts, so the check at the end
    // can tell what GetSprite adds.
    ASSERT_TRUE(Resources().LoadAsset<TextAsset>("Assets/Pics/notes.txt"));
    struct Case {
        const char* atlas;
        const char* sprite;
        bool found;
    };
    const Case cases[] = {
        {"Assets/Pics/pic.png", "pic.png", true},
        {"Assets/Pics/pic.png", "other.png", false},
        {"Assets/Pics/notes.txt", "notes.txt", false},  // not an atlas
        {"Assets/Pics/missing.png", "missing.png", false},
        {"", "pic.png", false},
    };
    for (const Case& c : cases) {
        auto sprite = Resources().GetSprite(c.atlas, c.sprite);
        EXPECT_EQ(static_cast<bool>(sprite), c.found) << c.atlas << " " << c.sprite;
        if (sprite) {
            EXPECT_EQ(sprite->name, c.sprite);
            // This load counts too: the row that finds its sprite leaves two references on
            // pic.png, and the search for other.png adds the third.
            EXPECT_EQ(sprite, Resources().LoadAsset<Sprite>(c.atlas));
        }
    }
    // Each call loaded the atlas once more, the miss included.
    EXPECT_EQ(Record("Assets/Pics/pic.png")->RefCount, 3);
    // One reference is from the load before the table, the other from the GetSprite call that
    // found a text instead of an atlas.
    EXPECT_EQ(Record("Assets/Pics/notes.txt")->RefCount, 2);
}

TEST_F(ResourceManagerTest, BadPathsAndMissingAssetsGiveNoneAndHoldNoBundle) {
    WriteBundle("cfg", BundleBuilder().Text("a.txt", "a"));
    WriteBundle("dep", BundleBuilder().Text("d.txt", "d"));
    List("Assets/missing.txt", "cfg", {"dep"});  // listed, but the bundle lacks it
    List("Assets/gone.txt", "nobundle", {"dep"});
    Init();
    EXPECT_FALSE(Resources().LoadAsset<TextAsset>(""));
    EXPECT_FALSE(Resources().LoadAsset<TextAsset>("Assets/not-listed.txt"));
    EXPECT_FALSE(Resources().LoadAsset<TextAsset>("Assets/missing.txt"));
    EXPECT_FALSE(Resources().LoadAsset<TextAsset>("Assets/gone.txt"));
    EXPECT_EQ(Resources().CachedCount(), 0u);
    // Both failing entries name dep as a dependency, so a reference leaked by either load would
    // show up here.
    EXPECT_FALSE(seekpix::AssetBundleManager::Instance().FindBundle("cfg"));
    EXPECT_FALSE(seekpix::AssetBundleManager::Instance().FindBundle("dep"));
    // The path is listed in the manifest, but no load of it succeeded, so there is no count to
    // change and both calls answer -1.
    EXPECT_EQ(Resources().DecRef(Crc32::Compute("Assets/missing.txt")), -1);
    EXPECT_EQ(Resources().AddRef(Crc32::Compute("Assets/missing.txt")), -1);
    EXPECT_FALSE(Resources().ReleaseAsset(std::shared_ptr<plat::engine::Asset>(), true));
}

TEST_F(ResourceManagerTest, ReleasedToZeroWithoutDestroyStaysCachedAndComesBack) {
    WriteBundle("cfg", BundleBuilder().Text("a.txt", "a"));
    List("Assets/a.txt", "cfg");
    Init();
    auto asset = Resources().LoadAsset<TextAsset>("Assets/a.txt");
    // The single load is given back, so the count goes from 1 to 0; without destroy the asset
    // stays in memory and its record waits on the eviction list.
    EXPECT_TRUE(Resources().ReleaseAsset(asset, false));
    auto record = Record("Assets/a.txt");
    EXPECT_EQ(record->RefCount, 0);
    EXPECT_TRUE(Resources().IsOnEvictionList(record));
    EXPECT_EQ(Resources().LoadAsset<TextAsset>("Assets/a.txt"), asset);
    EXPECT_FALSE(Resources().IsOnEvictionList(record));  // it has a holder again

    // Released with destroy: unloaded for good, its bundle closed.
    EXPECT_TRUE(Resources().ReleaseAsset(asset, true));
    // The load that brought the asset back was its only reference, so the release with destroy
    // reached zero. The local pointer keeps the C++ object alive, which is why IsLoaded can still
    // be asked.
    EXPECT_FALSE(asset->IsLoaded());
    EXPECT_EQ(Resources().CachedCount(), 0u);
    EXPECT_FALSE(seekpix::AssetBundleManager::Instance().FindBundle("cfg"));
    // An engine object that was never loaded here is only reported.
    auto object = plat::engine::SceneObject::Create("listener");
    EXPECT_FALSE(Resources().ReleaseAsset(object.get(), true));
}

TEST_F(ResourceManagerTest, ReleaseByCrcUnloadsAtZeroOrWhenForced) {
    WriteBundle("cfg", BundleBuilder().Text("a.txt", "a"));
    List("Assets/a.txt", "cfg");
    Init();
    auto asset = Resources().LoadAsset<TextAsset>("Assets/a.txt");
    const auto key = Crc32::Compute("Assets/a.txt");
    // The second argument asks for destruction at zero, the third forces the release whatever the
    // count. One load still holds the asset, so the unforced call leaves it loaded.
    EXPECT_FALSE(Resources().ReleaseByCrc(key, true, false));
    EXPECT_TRUE(asset->IsLoaded());  // still held
    // The result is false here too although the asset does get unloaded, so it must not be read as
    // whether an unload took place.
    EXPECT_FALSE(Resources().ReleaseByCrc(key, true, true));
    EXPECT_FALSE(asset->IsLoaded());
    EXPECT_EQ(Resources().CachedCount(), 0u);
    EXPECT_EQ(BundleRefs("cfg"), 0);
    // The record can be loaded again from scratch.
    auto again = Resources().LoadAsset<TextAsset>("Assets/a.txt");
    ASSERT_TRUE(again);
    // The old object is still held by the local pointer, so its address cannot have been reused
    // and a different pointer proves a new object.
    EXPECT_NE(again, asset);
    EXPECT_EQ(Record("Assets/a.txt")->RefCount, 1);
}

TEST_F(EvictionTest, AtOneHundredReleasedRecordsTheFiftyOldestAreUnloadedWithTheirObjects) {
    auto& pool = ObjectManager::Instance();
    // These handles do not keep their objects alive: one tests false once its object has been
    // destroyed.
    std::vector<ObjectManager::ObjectRef> idle;
    // Each spawn finds at most 99 records on the list, so no trim starts inside this loop.
    for (int i = 0; i < 100; ++i) {
        auto object = pool.Spawn(TemplatePath(i));
        ASSERT_TRUE(object) << i;
        ASSERT_TRUE(pool.Release(object, false));
        idle.push_back(object);
        // The copy keeps its reference; a forced release puts the record on the eviction list anyway.
        Resources().ReleaseByCrc(Crc32::Compute(TemplatePath(i)), false, true);
    }
    EXPECT_EQ(Resources().EvictionCount(), 100);
    // Each loaded template holds one reference on its bundle.
    EXPECT_EQ(BundleRefs("templates"), 100);
    // The list stands at 100 here, yet this load trims nothing: t0 is still cached, and only
    // caching a new asset trims.
    auto oldTemplate = Resources().LoadAsset<TemplateAsset>(TemplatePath(0));
    ASSERT_TRUE(oldTemplate);  // touching t0 takes it off the list again
    EXPECT_EQ(Resources().EvictionCount(), 99);
    Resources().ReleaseByCrc(Crc32::Compute(TemplatePath(0)), false, true);  // back at the front

    // The order from oldest to newest is now t1 to t99, then t0. Dropping fifty takes t1 to t50
    // and leaves t51 to t99 plus t0, which makes 50.
    ASSERT_TRUE(Resources().LoadAsset<TextAsset>(TextPath(0)));  // caching it trims first
    // Destroyed objects go away only when the world processes its queue, so the handles cannot be
    // judged before this call.
    ProcessDestroys();
    EXPECT_EQ(Resources().EvictionCount(), 50);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(idle[i]) << "object of t" << i << " should be destroyed";
        EXPECT_FALSE(pool.IdleCount(Crc32::Compute(TemplatePath(i))));
    }
    for (int i = 51; i < 100; ++i) EXPECT_TRUE(idle[i]) << i;
    // t0 was the first one released, but the load and second release moved it to the newest end,
    // so it outlives t1.
    EXPECT_TRUE(idle[0]);
    EXPECT_TRUE(oldTemplate->IsLoaded());
    EXPECT_EQ(BundleRefs("templates"), 50);
    // The 50 templates that were left plus the text just loaded.
    EXPECT_EQ(Resources().CachedCount(), 51u);
    // Objects lying idle in the pool still count as spawned; only the 50 destroyed ones have left
    // the count.
    EXPECT_EQ(pool.SpawnedCount(), 50u);
}

TEST_F(EvictionTest, ARecordLoadedAgainLeavesTheEvictionListAndSurvivesATrim) {
    auto& pool = ObjectManager::Instance();
    // Holding the pointers lets the test ask IsLoaded of assets the manager has already unloaded.
    std::vector<std::shared_ptr<TextAsset>> texts;
    for (int i = 0; i < 100; ++i) {
        texts.push_back(Resources().LoadAsset<TextAsset>(TextPath(i)));
        Resources().ReleaseAsset(texts.back(), false);
    }
    EXPECT_EQ(Resources().EvictionCount(), 100);
    // The oldest record gets a holder again, and so does a template with a live object.
    auto reloaded = Resources().LoadAsset<TextAsset>(TextPath(0));
    EXPECT_EQ(reloaded, texts[0]);
    EXPECT_EQ(Resources().EvictionCount(), 99);
    // This spawn and the load of x100 below both run with 99 records on the list, one short of a
    // trim. Doing either after the list is back at 100 would start the trim early.
    auto object = pool.Spawn(TemplatePath(0));
    ASSERT_TRUE(object);
    Resources().ReleaseAsset(Resources().LoadAsset<TextAsset>(TextPath(100)), false);  // 100 again
    EXPECT_EQ(Resources().EvictionCount(), 100);

    // The list holds x1 to x99 and then x100. The trim takes x1 to x50, leaving 49 older records
    // and x100, so 50 again.
    ASSERT_TRUE(Resources().LoadAsset<TextAsset>(TextPath(101)));
    ProcessDestroys();
    EXPECT_EQ(Resources().EvictionCount(), 50);
    EXPECT_TRUE(reloaded->IsLoaded());
    EXPECT_EQ(Resources().LoadAsset<TextAsset>(TextPath(0)), reloaded);
    // Its template has a live copy and was never released, so the trim could not reach it.
    EXPECT_TRUE(object);
    EXPECT_FALSE(texts[1]->IsLoaded());
    EXPECT_TRUE(texts[99]->IsLoaded());
}

TEST_F(EvictionTest, ClearAllUnloadsEverythingAndClosesEveryBundle) {
    auto text = Resources().LoadAsset<TextAsset>(TextPath(3));
    auto object = ObjectManager::Instance().Spawn(TemplatePath(3));
    ASSERT_TRUE(object);
    // The text and the object are both still in use here: ClearAll does not wait for counts to
    // reach zero.
    Resources().ClearAll();
    ProcessDestroys();
    EXPECT_FALSE(object);
    EXPECT_FALSE(text->IsLoaded());
    EXPECT_EQ(Resources().CachedCount(), 0u);
    // BundleRefs answers 0 for a bundle without a record as well, so the sum holds whether the
    // records are gone or merely unused.
    EXPECT_EQ(BundleRefs("texts") + BundleRefs("templates"), 0);
    EXPECT_EQ(ObjectManager::Instance().Records().SpawnedCount(), 0);
}
