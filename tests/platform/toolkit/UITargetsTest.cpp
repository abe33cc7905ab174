/*
 * Checks how a path of names and indexes is turned into a point on the screen, and whether that
 * point can be seen and touched. Build lays out a small panel at known coordinates, and most tests
 * look it up through Find, which splits the path and asks UITargets. The last test goes through
 * the NamedTargets registry instead, where providers on higher layers are asked first. Providers
 * live in global state, so that test takes its own out again.
 */
#include <memory>
#include <optional>
#include <string>

#include "ToolkitFixture.h"
#include "platform/engine/NamedTargets.h"
#include "platform/toolkit/UITargets.h"
#include "support/UIObjects.h"

using namespace plat::toolkit;
using plat::engine::NamedTarget;
using plat::engine::NamedTargets;

namespace {

using uitest::Box;
using uitest::Shape;

// The path must be well formed, since the split result is dereferenced without a check. An empty
// result here means that no object matched.
std::optional<NamedTarget> Find(const std::string& path) { return UITargets::Find(*NamedTargets::SplitPath(path)); }

// A panel with a hint button, and an item bar of three items laid out in a row.
class UITargetsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Build();
    }
    void Build() {
        panel = Box("GamePanel", 0, 0, 1080, 1920);
        hint = Box("hintButton", 800, 1600, 200, 100);
        bar = Box("itemBar", 0, 1750, 1080, 150);
        panel->AddChild(hint);
        panel->AddChild(bar);
        // All three share the name "item", so an index tells them apart. They start at x 10, 310
        // and 610, and with half the width of 280 the centres are 150, 450 and 750.
        for (int i = 0; i < 3; ++i) bar->AddChild(Shape("item", 10.0f + 300 * i, 10, 280, 130));
        GRoot::inst().AddChild(panel);
    }
    std::shared_ptr<GComponent> panel, hint, bar;
};

}  // namespace

TEST_F(UITargetsTest, PathsNameObjectsByNameOrIndexFromAnyObjectBelowTheStage) {
    struct Case {
        const char* path;
        float x, y;  // the centre, in screen pixels
    } cases[] = {
        {"GamePanel/hintButton", 900, 1650},
        {"hintButton", 900, 1650},
        {"itemBar/2", 750, 1825},
        {"GamePanel/itemBar/0", 150, 1825},
    };
    // The expected centres add the parents' offsets: the button gives 800 + 100 and 1600 + 50, and
    // an item's y is 1750 + 10 + 65 = 1825.
    for (const auto& c : cases) {
        const auto target = Find(c.path);
        ASSERT_TRUE(target) << c.path;
        EXPECT_TRUE(target->visible && target->touchable) << c.path;
        EXPECT_FLOAT_EQ(target->center.x, c.x) << c.path;
        EXPECT_FLOAT_EQ(target->center.y, c.y) << c.path;
    }
    // Index 3 is one past the last item, and the last path has the parent and child the wrong way
    // round.
    for (const char* path : {"GamePanel/nothing", "itemBar/3", "Other/hintButton", "hintButton/GamePanel"})
        EXPECT_FALSE(Find(path)) << path;

    // Centres are screen pixels: the root's scale applies.
    GRoot::inst().SetScreenSize(540, 960);
    GRoot::inst().SetContentScaleFactor(1080, 1920);
    // 540 / 1080 gives a scale of 0.5, so 900, 1650 becomes 450, 825.
    const auto scaled = Find("GamePanel/hintButton");
    ASSERT_TRUE(scaled);
    EXPECT_FLOAT_EQ(scaled->center.x, 450);
    EXPECT_FLOAT_EQ(scaled->center.y, 825);
}

TEST_F(UITargetsTest, HiddenTransparentClippedAndCoveredObjectsAreToldApart) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool visible, touchable;
    } cases[] = {
        {"as built", [] {}, true, true},
        {"parent hidden", [&] { panel->SetVisible(false); }, false, false},
        {"fully transparent", [&] { hint->SetAlpha(0); }, false, false},
        {"not touchable", [&] { hint->SetTouchable(false); }, true, false},
        {"off the screen", [&] { hint->SetXY(1200, 1600); }, false, false},
        {"scrolled out of a clipping parent", [&] {
             // Scrolling by 2000 moves the button from y 1600 to -400, outside the panel, which
             // now clips its children.
             panel->SetOverflow(OverflowType::Hidden);
             panel->SetScrollPosition({0, 2000});
         }, false, false},
        {"under a modal mask", [&] { GRoot::inst().AddChild(Box("mask", 0, 0, 1080, 1920)); }, true, false},
    };
    for (const auto& c : cases) {
        // Starting over for each case keeps the changes from adding up. Build replaces the panel
        // and the button, and the lambdas reach them through the fixture, so they change the new
        // objects.
        GRoot::inst().Reset();
        Build();
        c.change();
        const auto target = Find("GamePanel/hintButton");
        // Even a hidden or covered object is found; its state is reported in the flags, not by an
        // empty result.
        ASSERT_TRUE(target) << c.what;
        EXPECT_EQ(target->visible, c.visible) << c.what;
        EXPECT_EQ(target->touchable, c.touchable) << c.what;
    }
}

TEST_F(UITargetsTest, TheTopmostVisibleMatchIsTaken) {
    // A second view with its own hint button, drawn above the first.
    auto popup = Box("Popup", 0, 0, 1080, 1920);
    // The popup is as large as the panel, so it is made non-opaque to keep it from acting as a
    // mask over what lies below.
    popup->SetOpaque(false);
    auto second = Box("hintButton", 100, 100, 200, 100);
    popup->AddChild(second);
    GRoot::inst().AddChild(popup);
    // 100 + 200 / 2 = 200 is the popup's button; the panel's own would give 900.
    EXPECT_FLOAT_EQ(Find("hintButton")->center.x, 200);

    // A hidden match above does not hide the visible one below.
    second->SetVisible(false);
    EXPECT_FLOAT_EQ(Find("hintButton")->center.x, 900);
    EXPECT_TRUE(Find("hintButton")->visible);
}

TEST_F(UITargetsTest, TheRegistryAsksTheHigherLayerFirstAndSplitsPaths) {
    UITargets::Register();
    UITargets::Register();  // once only
    // Answers only the one-part path "hintButton" and gives nothing for longer ones, so both the
    // precedence and the fall back to the next provider can be seen.
    const int overlay = NamedTargets::AddProvider(NamedTargets::OverlayLayer, "overlay", [](const auto& path) {
        return path.size() == 1 && path[0] == "hintButton" ? std::optional<NamedTarget>(NamedTarget{{5, 6}, true, true})
                                                           : std::nullopt;
    });
    EXPECT_EQ(NamedTargets::ProviderNames(), (std::vector<std::string>{"overlay", "UI"}));
    EXPECT_FLOAT_EQ(NamedTargets::Find({"hintButton"})->center.x, 5);
    // The overlay has no answer for two parts, so the UI provider supplies the panel's button.
    EXPECT_FLOAT_EQ(NamedTargets::Find({"GamePanel", "hintButton"})->center.x, 900);
    // The fixture does not clear the registry, so both providers are removed here to keep them out
    // of later tests.
    NamedTargets::RemoveProvider(overlay);
    UITargets::Unregister();
    EXPECT_TRUE(NamedTargets::ProviderNames().empty());

    EXPECT_EQ(*NamedTargets::SplitPath("a/b/2"), (std::vector<std::string>{"a", "b", "2"}));
    // An empty part anywhere makes the whole path invalid, and so does an empty path.
    for (const char* bad : {"", "/a", "a/", "a//b"}) EXPECT_FALSE(NamedTargets::SplitPath(bad)) << bad;
}
