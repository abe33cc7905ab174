/*
 * Creates SkeletonComponent objects from JSON templates and checks what they load, what they play
 * and how an engine frame advances them. Type registration and the data source are set through
 * static calls, so the fixture sets them up before each test and clears the source afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonFixtures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonComponent.h"

using plat::skeleton::SkeletonComponent;

namespace {

class SkeletonComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        SkeletonComponent::RegisterType();
        SkeletonComponent::SetDataSource([](const std::string& name) {
            // Knows a single name; for others it returns null, which is how the missing-skeleton
            // case is produced.
            return name == "skeletons/test.json" ? skeleton_test::TestSkeleton() : nullptr;
        });
    }
    void TearDown() override {
        SkeletonComponent::SetDataSource(nullptr);
        plat::engine::Engine::Reset();
    }
    // The argument is spliced in right after the "type" member, so it must begin with a comma or
    // be empty. The component sits on the child object, hence the search through children.
    static SkeletonComponent* Make(const std::string& properties) {
        const auto object = plat::engine::ObjectTemplate::Parse(
                                R"({"name": "Effect", "children": [{"name": "Skeleton", "components": [{"type": "SkeletonAnimation")" +
                                properties + "}]}]}")
                                .Instantiate();
        return object->GetComponentInChildren<SkeletonComponent>();
    }
};

TEST_F(SkeletonComponentTest, TemplatesNameTheSkeletonAndTheAnimationItStartsWith) {
    auto* looping = Make(R"(, "skeleton": "skeletons/test.json", "animation": "wave")");
    ASSERT_TRUE(looping && looping->Skeleton());
    // The entry is on track 0 straight after instantiation, before a frame has run. The template
    // gives no "loop", and the entry loops by default.
    const auto entry = looping->Skeleton()->State().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animation, "wave");
    EXPECT_TRUE(entry->loop);

    // Screens find it among the template's children.
    EXPECT_EQ(SkeletonComponent::FindIn(looping->transform().parent()->gameObject()), looping);

    auto* once = Make(R"(, "skeleton": "skeletons/test.json", "animation": "intro", "loop": false)");
    EXPECT_FALSE(once->Skeleton()->State().GetCurrent(0)->loop);

    // The game plays it: the frame advances the animation by game time.
    plat::engine::Engine::RunFrame(0.25);
    EXPECT_NEAR(looping->Skeleton()->State().GetCurrent(0)->trackTime, 0.25, 1e-4);
}

TEST_F(SkeletonComponentTest, WithoutADescriptionThereIsNoSkeletonAndNothingFails) {
    auto* missing = Make(R"(, "skeleton": "skeletons/missing.json")");
    EXPECT_FALSE(missing->Skeleton());
    // The component does exist on the child, but FindIn passes over one that has no skeleton.
    EXPECT_EQ(SkeletonComponent::FindIn(missing->transform().parent()->gameObject()), nullptr);
    // Two more ways to end up without a skeleton: a template that names none, and a name with no
    // data source to ask.
    EXPECT_FALSE(Make("")->Skeleton());
    SkeletonComponent::SetDataSource(nullptr);
    EXPECT_FALSE(Make(R"(, "skeleton": "skeletons/test.json")")->Skeleton());
    // The components without a skeleton are part of this frame too; it has to run through without
    // throwing.
    plat::engine::Engine::RunFrame(0.1);
}

}  // namespace
