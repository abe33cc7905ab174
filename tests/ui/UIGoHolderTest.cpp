/*
 * Loads template objects through a UIGoHolder and checks that a path is spawned once, placed under
 * the given parent and wrapped into a toolkit graph. ReleaseAll ends the objects' life, so the
 * tests that load one call it before they finish.
 */
#include <gtest/gtest.h>

#include "support/ui/UITestEnvironment.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/ObjectManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/GGraph.h"
#include "ui/framework/UIGoHolder.h"

using namespace seekpix;

namespace {

class UIGoHolderTest : public uitest::UILayerTest {
protected:
    void SetUp() override {
        UILayerTest::SetUp();
        // Load spawns from the game's assets, so the asset layer is started before a test body
        // runs.
        AssetBundleManager::Instance().Init();
        parent = plat::engine::SceneObject::Create("Holder");
    }
    plat::engine::Ref<plat::engine::SceneObject> parent;
    plat::toolkit::GGraph graph;
    UIGoHolder holder;
};

TEST_F(UIGoHolderTest, LoadsOneObjectPerPathWrappedIntoTheGraph) {
    const auto first = holder.Load(uitest::TemplatePath, &parent->transform(), &graph, {100, 100, 100});
    ASSERT_TRUE(first);
    const auto second = holder.Load(uitest::TemplatePath, &parent->transform(), &graph, {100, 100, 100});
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(holder.WrapperCount(), 1u);
    EXPECT_TRUE(holder.IsLoaded(uitest::TemplatePath));
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 100);
    ASSERT_TRUE(graph.nativeObject());
    EXPECT_EQ(graph.nativeObject()->name.find(UIGoHolder::CloneSuffix), std::string::npos);

    // Taken before the release, so that the wrapper can still be asked whether it was disposed.
    const auto wrapper = graph.nativeObject();
    holder.ReleaseAll();
    EXPECT_TRUE(wrapper->isDisposed());
    EXPECT_FALSE(holder.IsLoaded(uitest::TemplatePath));
    EXPECT_EQ(ObjectManager::Instance().SpawnedCount(), 0u);
}

// A view's object without a parent stays as long as the view: a scene load does not take it.
TEST_F(UIGoHolderTest, AnObjectWithoutAParentOutlastsASceneLoad) {
    // The next scene is empty, so an object that is alive after the load can only have come
    // through it.
    plat::engine::SceneManager::RegisterSceneDescription("Next", R"({"objects": []})");
    const auto object = holder.Load(uitest::TemplatePath, nullptr, &graph, {100, 100, 100});
    ASSERT_TRUE(object);
    plat::engine::SceneManager::LoadScene("Next");
    // Asked a second time because the scene load could have destroyed the object behind the
    // handle.
    EXPECT_TRUE(object);
    EXPECT_TRUE(holder.IsLoaded(uitest::TemplatePath));
    holder.ReleaseAll();
}

TEST_F(UIGoHolderTest, AFailedSpawnGivesNoneWithoutParentingOrWrapping) {
    EXPECT_FALSE(holder.Load("Assets/GameRes/Fx/Missing", &parent->transform(), &graph, {1, 1, 1}));
    EXPECT_FALSE(holder.Load("", &parent->transform(), &graph, {1, 1, 1}));
    // A failed load leaves nothing half done: no wrapper, no native object in the graph, no child
    // under the parent and no path marked as loaded.
    EXPECT_EQ(holder.WrapperCount(), 0u);
    EXPECT_EQ(graph.nativeObject(), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_FALSE(holder.IsLoaded("Assets/GameRes/Fx/Missing"));
}

}  // namespace
