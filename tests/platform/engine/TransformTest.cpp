#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"

using namespace plat::engine;

namespace {

using TransformTree = enginetest::EngineFixture;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

}  // namespace

TEST_F(TransformTree, ChildFollowsParentTranslationRotationAndScale) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    parent->transform().SetLocalPosition({10, 5, -1});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 3, 0});  // a zero z scale, as the item placement sets it
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 1, 2});

    // (1, 1) scaled to (2, 3), rotated 90 degrees to (-3, 2), moved by (10, 5); z adds up.
    ExpectNear(child->transform().position(), {7, 7, 1});
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);
    ExpectNear(child->transform().InverseTransformPoint(child->transform().position()), {0, 0, 0});

    child->transform().SetPosition({10, 5, 0});
    ExpectNear(child->transform().localPosition(), {0, 0, 1});
}

TEST_F(TransformTree, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    auto parent = SceneObject::Create("parent");
    parent->transform().SetLocalPosition({4, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    a->transform().SetLocalPosition({6, 2, 0});
    b->transform().SetLocalPosition({6, 2, 0});

    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().position(), {6, 2, 0});
    ExpectNear(a->transform().localPosition(), {1, 1, 0});
    ExpectNear(a->transform().localScale(), {0.5f, 0.5f, 1});

    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().position(), {16, 4, 0});

    EXPECT_EQ(parent->transform().childCount(), 2);
    EXPECT_EQ(parent->transform().Find("b"), &b->transform());
    EXPECT_EQ(parent->transform().GetChild(0), &a->transform());
}

TEST_F(TransformTree, CyclesAreRefused) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    b->transform().SetParent(&a->transform());
    a->transform().SetParent(&b->transform());
    a->transform().SetParent(&a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(Count(LogType::Error), 2);
}
