/*
 * Checks lookup by name, destruction of children and path logging on a five-object tree that is
 * rebuilt for each test. Two objects share the name "target" at different depths, so the one
 * returned reveals the search order. Logged messages are read back through the inherited log and
 * Count, and Frame() runs one engine frame so that deferred destruction can take effect.
 */
#include "core/hierarchy/HierarchyUtil.h"

#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"

namespace seekpix {
namespace {

using plat::engine::LogType;
using plat::engine::Ref;
using plat::engine::SceneObject;

class HierarchyUtilTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // root ─ a ─ target (deep, first in pre-order)
        //      └ b ─ target (shallower, but later)
        root = SceneObject::Create("root");
        a = Child(root, "a");
        deep = Child(a, "target");
        b = Child(root, "b");
        shallow = Child(b, "target");
    }
    // Sibling order follows the order of these calls, so SetUp must add a before b for the
    // pre-order expectations to hold.
    static Ref<SceneObject> Child(Ref<SceneObject> parent, const std::string& name) {
        auto child = SceneObject::Create(name);
        child->transform().SetParent(&parent->transform());
        return child;
    }
    Ref<SceneObject> root, a, b, deep, shallow;
};

TEST_F(HierarchyUtilTest, FindChildSearchesDepthFirstPreOrderAndLogsOnlyWhenAsked) {
    EXPECT_EQ(HierarchyUtil::FindChild(root.get(), "root"), root.get());
    EXPECT_EQ(HierarchyUtil::FindChild(root.get(), "target"), deep.get());
    // Starting at b leaves the deep target outside the searched subtree, so the shallower one is
    // the first match.
    EXPECT_EQ(HierarchyUtil::FindChild(&b->transform(), "target"), &shallow->transform());
    EXPECT_EQ(HierarchyUtil::FindChild(root.get(), "missing"), nullptr);
    EXPECT_EQ(Count(LogType::Error), 0);
    EXPECT_EQ(HierarchyUtil::FindChild(root.get(), "missing", true), nullptr);
    ASSERT_EQ(Count(LogType::Error), 1);  // one line from the root, none from the deeper levels
    EXPECT_EQ(log.back().message, "root has no descendant named missing");
    // The cast gives the null pointer a type, which is needed to choose between the object and the
    // transform form of the call.
    EXPECT_EQ(HierarchyUtil::FindChild(static_cast<SceneObject*>(nullptr), "x", true), nullptr);
}

TEST_F(HierarchyUtilTest, DestroyChildrenWaitsForTheFrameEndImmediateDoesNot) {
    HierarchyUtil::DestroyChildren(root.get());
    // Destruction is still pending here. After Frame() the same references test false although
    // they are still held, and the grandchildren are gone with their parents.
    EXPECT_TRUE(a && b);
    Frame();
    EXPECT_FALSE(a || b || deep || shallow);
    EXPECT_TRUE(root);

    auto other = SceneObject::Create("other");
    auto x = Child(other, "x");
    auto y = Child(other, "y");
    HierarchyUtil::DestroyChildrenImmediate(other.get());
    EXPECT_FALSE(x || y);
    EXPECT_EQ(other->transform().childCount(), 0);
    HierarchyUtil::DestroyChildren(static_cast<SceneObject*>(nullptr));
}

TEST_F(HierarchyUtilTest, LogChildPathsWritesEveryPathPreOrder) {
    HierarchyUtil::LogChildPaths(&root->transform());
    std::vector<std::string> warnings;
    for (const auto& m : log)
        if (m.type == LogType::Warning) warnings.push_back(m.message);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Hierarchy: root", "Hierarchy: root/a", "Hierarchy: root/a/target",
                                                  "Hierarchy: root/b", "Hierarchy: root/b/target"}));
}

}  // namespace
}  // namespace seekpix
