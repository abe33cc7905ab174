/*
 * Follows pooled scene objects from Spawn to Release, and the template references that go with
 * them. Every live or idle copy holds a reference on its template, and the template in turn keeps
 * its bundle open, so the tests compare the pool's records, the cached reference counts and the
 * bundle counts side by side. Release either parks a copy for reuse or destroys it, and destroyed
 * objects are gone once ProcessDestroys has run. Scene changes and failed spawns must leave all
 * these counts in agreement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/assets/TemplateAsset.h"
#include "core/assets/ResourceTestBundles.h"

using resourcetest::BundleBuilder;
using seekpix::Crc32;
using seekpix::ObjectManager;
using seekpix::ResourceManager;

namespace {

constexpr const char* MarkerPath = "Assets/GameRes/Templates/Marker.template";
constexpr const char* EffectPath = "Assets/GameRes/Templates/Effect.template";
constexpr const char* TextPath = "Assets/GameRes/Config/a.txt";

class ObjectManagerTest : public resourcetest::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // Everything sits in one bundle, so its count shows whether any of these assets is still
        // loaded. Broken has text where sortingOrder needs a number. Pictured names dot.png three
        // times and missing.png once, and missing.png is deliberately left out of the list below.
        WriteBundle("templates", BundleBuilder()
                                     .Template("Marker.template", "Marker")
                                     .Template("Effect.template", "Effect")
                                     .Add(plat::engine::AssetKind::Template, "Broken.template",
                                          resourcetest::Bytes(R"({"name": "B", "components": [{"type": "SpriteRenderer", "sortingOrder": "x"}]})"))
                                     .Add(plat::engine::AssetKind::Template, "Pictured.template",
                                          resourcetest::Bytes(R"({"name": "P", "components": [{"type": "SpriteRenderer", "sprite": "Assets/GameRes/Sprites/dot.png"}],
                                              "children": [{"name": "C", "components": [{"type": "ParticleSystem", "sprite": "Assets/GameRes/Sprites/dot.png"}]}, {"name": "D", "components": [{"type": "SpriteRenderer", "sprite": "Assets/GameRes/Sprites/missing.png"}, {"type": "SpriteRenderer", "sprite": "Assets/GameRes/Sprites/dot.png"}]}]})"))
                                     .Texture("dot.png", 10, 20)
                                     .Text("a.txt", "a"));
        List(MarkerPath, "templates");
        List(EffectPath, "templates");
        List("Assets/GameRes/Templates/Broken.template", "templates");
        List(TextPath, "templates");
        List("Assets/GameRes/Templates/Pictured.template", "templates");
        List("Assets/GameRes/Sprites/dot.png", "templates");
        Init();
    }
    // Gives the reference count of a cached asset, or -1 if it is not cached. The lookup itself
    // adds a reference, so it is taken back before the count is read; without that, each check
    // would raise the number it measures.
    int RefCount(const char* path) {
        auto item = Resources().GetCachedItem(Crc32::Compute(path));
        if (!item) return -1;
        Resources().DecRef(item->Crc);  // undo the lookup's touch
        return item->RefCount;
    }
    static ObjectManager& Pool() { return ObjectManager::Instance(); }
    static ResourceManager& Resources() { return ResourceManager::Instance(); }
};

}  // namespace

TEST_F(ObjectManagerTest, ASpawnAfterReleaseGivesBackTheSameObjectWithOneTemplateLoad) {
    auto first = Pool().Spawn(MarkerPath);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Marker-copy");
    // LoadAsset adds a reference of its own, which the next line returns, leaving just the one
    // held by the spawned copy.
    auto templateAsset = Resources().LoadAsset<plat::engine::TemplateAsset>(MarkerPath);
    Resources().DecRef(Crc32::Compute(MarkerPath));
    EXPECT_EQ(RefCount(MarkerPath), 1);

    // With false the copy is parked, not destroyed: it turns inactive, becomes idle and keeps its
    // template reference. That is why the count is still 1 after the respawn below.
    EXPECT_TRUE(Pool().Release(first, false));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(Pool().IdleCount(Crc32::Compute(MarkerPath)), 1u);

    auto second = Pool().Spawn(MarkerPath);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->name(), "Marker");  // the clone suffix goes when a copy is reused
    EXPECT_EQ(RefCount(MarkerPath), 1);
    EXPECT_EQ(Resources().LoadAsset<plat::engine::TemplateAsset>(MarkerPath), templateAsset);  // loaded once
    Resources().DecRef(Crc32::Compute(MarkerPath));

    auto third = Pool().Spawn(MarkerPath);  // none idle: a new copy, one more reference
    EXPECT_NE(third, first);
    EXPECT_EQ(RefCount(MarkerPath), 2);
    EXPECT_EQ(Pool().SpawnedCount(), 2u);
}

TEST_F(ObjectManagerTest, ReleasingTwiceOrReleasingForeignObjectsIsRefused) {
    auto object = Pool().Spawn(MarkerPath);
    EXPECT_TRUE(Pool().Release(object, false));
    EXPECT_FALSE(Pool().Release(object, false));
    EXPECT_FALSE(Pool().Release(object, true));
    // A copy parked twice would later be handed to two callers, so the idle count must stay 1.
    EXPECT_EQ(Pool().IdleCount(Crc32::Compute(MarkerPath)), 1u);

    auto foreign = plat::engine::SceneObject::Create("not pooled");
    // Even with the destroy flag, an object the pool did not create is left alive.
    EXPECT_FALSE(Pool().Release(foreign, true));
    EXPECT_TRUE(foreign);
    EXPECT_FALSE(Pool().Release(nullptr, false));
    EXPECT_FALSE(Pool().Spawn(""));
}

TEST_F(ObjectManagerTest, DestroyingTheLastCopyUnloadsTheTemplate) {
    auto a = Pool().Spawn(MarkerPath);
    auto b = Pool().Spawn(MarkerPath);
    auto templ = Resources().LoadAsset<plat::engine::TemplateAsset>(MarkerPath);
    Resources().DecRef(Crc32::Compute(MarkerPath));
    EXPECT_TRUE(Pool().Release(a, true));
    // One of the two references is gone, and b still holds the other.
    EXPECT_TRUE(templ->IsLoaded());
    EXPECT_TRUE(Pool().Release(b, true));
    // Carries out the pending destruction. From then on a and b test false although the variables
    // were never reset.
    ProcessDestroys();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(templ->IsLoaded());
    EXPECT_EQ(Resources().CachedCount(), 0u);
    EXPECT_EQ(BundleRefs("templates"), 0);
    EXPECT_EQ(Pool().Records().SpawnedCount(), 0);
}

TEST_F(ObjectManagerTest, AFailedSpawnGivesBackItsRecordAndItsReference) {
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"Assets/GameRes/Templates/Unlisted.template", "not in the manifest"},
        {TextPath, "not a template"},
        {"Assets/GameRes/Templates/Broken.template", "a property of the wrong type"},
    };
    for (const auto& c : cases) {
        // The second attempt shows that the first left nothing behind that could change the
        // outcome, such as a half-made record.
        EXPECT_FALSE(Pool().Spawn(c.path)) << c.why;
        EXPECT_FALSE(Pool().Spawn(c.path)) << c.why;
        EXPECT_EQ(Pool().Records().SpawnedCount(), 0) << c.why;
        EXPECT_EQ(Pool().SpawnedCount(), 0u) << c.why;
        // Either -1, never cached, or 0, cached without a holder, is fine; a positive count would
        // be a reference the failed spawn kept.
        EXPECT_LE(RefCount(c.path), 0) << c.why;
    }
    EXPECT_EQ(plat::engine::SceneObject::Find("B"), nullptr);  // nothing of the broken copy is left
}

// The purge destroys the idle copies and nothing that is handed out: a live copy keeps its template loaded, and
// the template goes with the last reference.
TEST_F(ObjectManagerTest, APurgeDestroysIdleCopiesAndLeavesHandedOutOnesAndTheirTemplate) {
    std::vector<ObjectManager::ObjectRef> markers;
    for (int i = 0; i < 3; ++i) markers.push_back(Pool().Spawn(MarkerPath));
    auto effect = Pool().Spawn(EffectPath);
    // It has to be spawned before the markers are released, or it would be given one of the idle
    // copies instead of a fifth record.
    auto handedOut = Pool().Spawn(MarkerPath);  // a live copy that is not idle, say one that survives scene loads
    for (auto& marker : markers) Pool().Release(marker, false);
    Pool().Release(effect, false);
    ASSERT_EQ(Pool().Records().SpawnedCount(), 5);

    Pool().PurgeForSceneChange();
    ProcessDestroys();
    for (auto& marker : markers) EXPECT_FALSE(marker);
    EXPECT_FALSE(effect);
    ASSERT_TRUE(handedOut);
    EXPECT_TRUE(handedOut->activeSelf());
    EXPECT_EQ(Pool().IdleListCount(), 0u);
    EXPECT_EQ(Pool().SpawnedCount(), 1u);
    EXPECT_EQ(Pool().Records().SpawnedCount(), 1);
    // Four marker copies held four references; the three idle ones gave theirs back.
    EXPECT_EQ(RefCount(MarkerPath), 1);
    EXPECT_EQ(RefCount(EffectPath), -1) << "no copy is left: the template is unloaded";
    EXPECT_EQ(BundleRefs("templates"), 1);

    // Every record came back exactly once: handing out the whole pool gives distinct records.
    std::vector<ObjectManager::ObjectRef> again;
    // One record is in use, so four more bring the pool back to its earlier peak of five. A record
    // returned twice would now be handed out twice, which the pairwise comparison would reveal.
    for (int i = 0; i < 4; ++i) again.push_back(Pool().Spawn(MarkerPath));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(again[i], again[j]);
    EXPECT_EQ(Pool().SpawnedCount(), 5u);
    EXPECT_EQ(RefCount(MarkerPath), 5);

    Pool().ReleaseList(again, true);
    Pool().Release(handedOut, true);
    ProcessDestroys();
    EXPECT_EQ(Resources().CachedCount(), 0u);
    EXPECT_EQ(BundleRefs("templates"), 0);
    EXPECT_EQ(Pool().Records().SpawnedCount(), 0);
}

// Copies that died with the old scene, idle or handed out, give their template references back, so that the
// template and its bundle unload once nothing else uses them; a live copy of the same template is untouched.
TEST_F(ObjectManagerTest, CopiesThatDiedWithTheirSceneGiveTheirReferencesBack) {
    struct Case {
        const char* what;
        bool idle;      // released to the pool before the scene went
        bool survivor;  // another, live copy of the template stays
    } cases[] = {
        {"idle copies", true, false},
        {"handed-out copies", false, false},
        {"idle copies beside a survivor", true, true},
        {"handed-out copies beside a survivor", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ObjectManager::ObjectRef> markers;
        for (int i = 0; i < 3; ++i) markers.push_back(Pool().Spawn(MarkerPath));
        // Spawned while all three markers are still out, so it is a fourth object and not a reused
        // idle one.
        ObjectManager::ObjectRef survivor = c.survivor ? Pool().Spawn(MarkerPath) : nullptr;
        if (c.idle)
            for (auto& marker : markers) Pool().Release(marker, false);
        // This goes past the pool, which still has records and references for the dead copies
        // until the purge clears them up.
        for (auto& marker : markers) plat::engine::SceneObject::DestroyImmediate(marker.get());  // gone with the scene

        Pool().PurgeForSceneChange();
        ProcessDestroys();
        EXPECT_EQ(Pool().IdleListCount(), 0u);
        EXPECT_EQ(Pool().SpawnedCount(), c.survivor ? 1u : 0u);
        EXPECT_EQ(Pool().Records().SpawnedCount(), c.survivor ? 1 : 0);
        // With a survivor the count falls from 4 to 1; without one it falls from 3 to none and the
        // template leaves the cache, shown as -1.
        EXPECT_EQ(RefCount(MarkerPath), c.survivor ? 1 : -1);
        EXPECT_EQ(BundleRefs("templates"), c.survivor ? 1 : 0);
        if (survivor) {
            EXPECT_TRUE(survivor);
            EXPECT_TRUE(Pool().Release(survivor, true));
            ProcessDestroys();
        }
        // An empty cache here also means that the next case starts from fresh counts.
        EXPECT_EQ(Resources().CachedCount(), 0u);
    }
}

TEST_F(ObjectManagerTest, ASpawnThatMeetsADeadIdleCopyGivesItsReferenceBack) {
    auto first = Pool().Spawn(MarkerPath);
    Pool().Release(first, false);
    // The object dies while the pool still lists it as idle, so the next Spawn finds an entry with
    // nothing usable behind it.
    plat::engine::SceneObject::DestroyImmediate(first.get());
    auto second = Pool().Spawn(MarkerPath);
    ASSERT_TRUE(second);
    // The dead copy's reference is returned and the new copy takes its own. Keeping both would
    // give 2, and the template would never unload.
    EXPECT_EQ(RefCount(MarkerPath), 1) << "one live copy, one reference";
    EXPECT_EQ(Pool().SpawnedCount(), 1u);
    EXPECT_EQ(Pool().Records().SpawnedCount(), 1);
    EXPECT_TRUE(Pool().Release(second, true));
    ProcessDestroys();
    EXPECT_EQ(Resources().CachedCount(), 0u);
}

TEST_F(ObjectManagerTest, SpritesNamedByATemplateAreLoadedIntoItsRenderersAndEmitters) {
    auto object = Pool().Spawn("Assets/GameRes/Templates/Pictured.template");
    ASSERT_TRUE(object);
    auto* root = object->GetComponent<plat::engine::SpriteRenderer>();
    ASSERT_TRUE(root && root->sprite);
    // The height of 20 identifies dot.png, which the fixture made 10 by 20.
    EXPECT_EQ(root->sprite->texture->height, 20);
    auto renderers = object->transform().GetChild(1)->sceneObject().GetComponents<plat::engine::SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_FALSE(renderers[0]->sprite);  // a path the manifest lacks leaves the renderer without a sprite
    EXPECT_EQ(renderers[1]->sprite, root->sprite);
    auto* sparks = object->transform().GetChild(0)->sceneObject().GetComponent<plat::engine::ParticleSystem>();
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->sprite, root->sprite) << "a particle system's sprite is resolved like a renderer's";
    // One reference for each place that received the sprite: the root renderer, the particle
    // system of the first child and the second renderer of the second child. The unlisted path
    // adds none.
    EXPECT_EQ(RefCount("Assets/GameRes/Sprites/dot.png"), 3);
}
