#include <memory>

#include "ToolkitFixture.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/Stage.h"
#include "support/UIObjects.h"

using namespace plat::toolkit;

using uitest::Box;
using uitest::Shape;

// A full-screen layer that is not opaque (like the UI layer roots) must not swallow touches on its empty
// area: the view below it is hit there, while the layer's own children still are.
TEST_F(ToolkitTest, NonOpaqueLayerPassesTouchesThroughItsEmptyArea) {
    auto& root = GRoot::inst();
    auto below = Box("below", 0, 0, 1080, 1920, true);
    auto layer = Box("layer", 0, 0, 1080, 1920, false);
    auto popup = Shape("popup", 100, 100, 200, 200);
    root.AddChild(below);
    root.AddChild(layer);
    layer->AddChild(popup);

    struct Case {
        plat::engine::Vector2 point;
        const char* expected;
    } cases[] = {{{150, 150}, "popup"}, {{500, 500}, "below"}, {{299, 299}, "popup"}, {{300, 300}, "below"}};
    for (const auto& c : cases) {
        GObject* hit = Stage::inst().HitTest(c.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name, c.expected) << c.point.x << "," << c.point.y;
    }

    layer->SetOpaque(true);
    EXPECT_EQ(Stage::inst().HitTest({500, 500})->name, "layer");
    below->SetOpaque(false);
    layer->SetOpaque(false);
    EXPECT_EQ(Stage::inst().HitTest({500, 500}), nullptr) << "only the stage is there";
}

TEST_F(ToolkitTest, HitTestRespectsVisibilityTouchabilityClippingScaleAndScroll) {
    auto& root = GRoot::inst();
    root.SetScreenSize(540, 960);  // half the design: scale 0.5
    root.SetContentScaleFactor(1080, 1920);
    ASSERT_FLOAT_EQ(root.contentScaleFactor(), 0.5f);
    auto clip = Box("clip", 100, 100, 200, 200, false);
    clip->SetOverflow(OverflowType::Hidden);
    auto inside = Shape("inside", 0, 0, 400, 100);  // sticks out to the right of the clip
    clip->AddChild(inside);
    root.AddChild(clip);

    // Global = UI pixels times 0.5.
    EXPECT_EQ(Stage::inst().HitTest({60, 60})->name, "inside");
    EXPECT_EQ(Stage::inst().HitTest({200, 60}), nullptr) << "outside the clip";
    EXPECT_EQ(Stage::inst().HitTest({60, 80})->name, "inside");
    clip->SetScrollPosition({0, 50});
    EXPECT_EQ(Stage::inst().HitTest({60, 80}), nullptr) << "scrolled up out of the point";
    EXPECT_EQ(Stage::inst().HitTest({60, 52})->name, "inside");
    clip->SetScrollPosition({0, 0});
    inside->SetTouchable(false);
    EXPECT_EQ(Stage::inst().HitTest({60, 60}), nullptr);
    inside->SetTouchable(true);
    clip->SetVisible(false);
    EXPECT_EQ(Stage::inst().HitTest({60, 60}), nullptr);
    clip->SetVisible(true);
    inside->SetScale(2, 2);  // about its top-left: now 800 x 200, still clipped at 200 x 200
    EXPECT_EQ(Stage::inst().HitTest({60, 140})->name, "inside");
    EXPECT_EQ(Stage::inst().HitTest({60, 160}), nullptr);
}

TEST_F(ToolkitTest, ClickFiresOnReleaseOverThePressedObjectAndStageClickAlways) {
    auto& root = GRoot::inst();
    auto button = std::make_shared<GButton>();
    button->name = "b";
    button->SetSize(100, 100);
    root.AddChild(button);
    int clicks = 0, stageClicks = 0, begins = 0;
    button->onClick.Add([&](EventContext&) { ++clicks; });
    button->onTouchBegin.Add([&](EventContext&) { ++begins; });
    Stage::inst().onClick.Add([&](EventContext&) { ++stageClicks; });

    Stage::inst().QueuePointer(Stage::PointerAction::Down, {50, 50});
    EXPECT_EQ(begins, 0) << "queued events wait for the UI step";
    Stage::inst().QueuePointer(Stage::PointerAction::Up, {60, 60});
    Frames(1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stageClicks, 1);

    // Released elsewhere: no click on the button, but the stage still hears the tap.
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {50, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stageClicks, 2);

    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {50, 50});
    EXPECT_TRUE(Stage::inst().isTouchOnUI());
    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {500, 500});
    EXPECT_FALSE(Stage::inst().isTouchOnUI());
}

TEST_F(ToolkitTest, LocalGlobalAndRootConversionsRoundTrip) {
    auto& root = GRoot::inst();
    root.SetScreenSize(1080, 2340);  // a taller phone: matched by width, scale 1, root 1080 x 2340
    EXPECT_FLOAT_EQ(root.contentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(root.height(), 2340.0f);
    root.SetScreenSize(2160, 3840);
    EXPECT_FLOAT_EQ(root.contentScaleFactor(), 2.0f);
    auto outer = Box("outer", 100, 200, 500, 500, true);
    auto inner = Box("inner", 10, 20, 100, 100, true);
    inner->SetPivot(0.5f, 0.5f, true);  // position names the centre
    outer->AddChild(inner);
    root.AddChild(outer);
    const plat::engine::Vector2 g = inner->LocalToGlobal({0, 0});
    EXPECT_FLOAT_EQ(g.x, (100 + 10 - 50) * 2.0f);
    EXPECT_FLOAT_EQ(g.y, (200 + 20 - 50) * 2.0f);
    const plat::engine::Vector2 r = inner->LocalToRoot({0, 0});
    EXPECT_FLOAT_EQ(r.x, 60);
    EXPECT_FLOAT_EQ(r.y, 170);
    const plat::engine::Vector2 back = inner->GlobalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

// A close button's listener disposes the view that holds it, while the click is still being delivered
// up the chain and the root holds the view's only reference.
TEST_F(ToolkitTest, ClickListenerThatDisposesItsViewEndsTheClickSafely) {
    int viewClicks = 0;
    {
        auto view = Box("view", 0, 0, 500, 500, true);
        auto close = std::make_shared<GButton>();
        close->SetSize(100, 100);
        view->AddChild(close);
        GRoot::inst().AddChild(view);
        GObject* rawView = view.get();
        close->onClick.Add([rawView](EventContext&) { rawView->Dispose(); });
        view->onClick.Add([&](EventContext&) { ++viewClicks; });
    }
    int stageClicks = 0;
    Stage::inst().onClick.Add([&](EventContext&) { ++stageClicks; });
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {10, 10});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {10, 10});
    EXPECT_EQ(GRoot::inst().numChildren(), 0);
    EXPECT_EQ(viewClicks, 0) << "a disposed view hears nothing more";
    EXPECT_EQ(stageClicks, 1);
}
