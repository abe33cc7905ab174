/*
 * Checks how a controller's page ties to the objects of a panel, in both directions. Selecting a
 * page moves and shows children through their gears, and tapping a tab button selects a page. The
 * panel is built from the test package, so AddTestPackage has to come first. Effects are read
 * straight after each call, with no frame in between. The last test needs no package and covers a
 * check button on its own.
 */
#include "ToolkitFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Stage.h"

using namespace plat::toolkit;

TEST_F(ToolkitTest, ControllerPagesDriveDisplayAndPositionGears) {
    AddTestPackage();
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    ASSERT_TRUE(panel);
    auto page = panel->GetController("page");
    auto mark = panel->GetChildAs<GImage>("mark");
    auto caption = panel->GetChildAs<GTextField>("caption");
    ASSERT_TRUE(page && mark && caption);

    EXPECT_FALSE(mark->effectiveVisible()) << "shown only on page b";
    EXPECT_EQ(caption->xy(), (plat::engine::Vector2{100, 100}));
    int changes = 0;
    page->onChanged.Add([&](EventContext&) { ++changes; });

    // Page b is index 1. The gears have already applied when the call returns, and the event has
    // fired once.
    page->SetSelectedIndex(1);
    EXPECT_TRUE(mark->effectiveVisible());
    EXPECT_EQ(caption->xy(), (plat::engine::Vector2{500, 700}));
    EXPECT_EQ(changes, 1);

    // A move while on page b is remembered for page b, not for a.
    caption->SetXY(510, 710);
    // The second argument withholds onChanged but not the gears: the caption still moves back to
    // page a's place.
    page->SetSelectedPage("a", false);
    EXPECT_EQ(caption->xy(), (plat::engine::Vector2{100, 100}));
    EXPECT_EQ(changes, 1) << "changed without its event";
    page->SetSelectedIndex(1);
    EXPECT_EQ(caption->xy(), (plat::engine::Vector2{510, 710}));

    // The panel has pages a and b, so 2 is the first index past the end. An unknown page name
    // throws a different exception type than a bad index.
    EXPECT_THROW(page->SetSelectedIndex(2), plat::engine::ArgumentOutOfRangeException);
    EXPECT_THROW(page->SetSelectedIndex(-1), plat::engine::ArgumentOutOfRangeException);
    EXPECT_THROW(page->SetSelectedPage("c"), plat::engine::ArgumentException);
    EXPECT_EQ(page->selectedIndex(), 1) << "a failed change keeps the page";
}

// Tab buttons tied to a controller page: a tap selects the page, and the selected button follows the page
// whichever way it changes.
TEST_F(ToolkitTest, RadioButtonsFollowAndDriveTheirControllerPage) {
    AddTestPackage();
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    GRoot::inst().AddChild(panel);
    auto page = panel->GetController("page");
    auto tabA = panel->GetChildAs<GButton>("tabA");
    auto tabB = panel->GetChildAs<GButton>("tabB");
    ASSERT_TRUE(tabA && tabB);
    EXPECT_TRUE(tabA->selected());
    EXPECT_FALSE(tabB->selected());
    // Each tab has a "button" controller of its own that shows its state: "down" while selected,
    // "up" once the other tab takes over.
    EXPECT_EQ(tabA->GetController("button")->selectedPage(), "down");

    // The tap lands on tabB, which is why the panel had to be added to the root: the stage finds
    // its targets there.
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {150, 1840});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {150, 1840});
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_TRUE(tabB->selected());
    EXPECT_FALSE(tabA->selected());
    EXPECT_EQ(tabA->GetController("button")->selectedPage(), "up");

    // Even without the change event the tabs follow the page, so their state does not depend on
    // onChanged listeners.
    page->SetSelectedIndex(0, false);
    EXPECT_TRUE(tabA->selected());
    EXPECT_FALSE(tabB->selected());

    tabB->SetTouchable(false);  // a locked tab never reacts
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {150, 1840});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {150, 1840});
    EXPECT_EQ(page->selectedIndex(), 0);
}

// The flip comes before onClick, so a listener reads the new state: true on the first tap, false
// on the second.
TEST_F(ToolkitTest, CheckButtonTogglesBeforeItsClickListenersRun) {
    auto button = std::make_shared<GButton>();
    button->mode = ButtonMode::Check;
    button->SetSize(100, 100);
    GRoot::inst().AddChild(button);
    std::vector<bool> seen;
    button->onClick.Add([&](EventContext&) { seen.push_back(button->selected()); });
    for (int i = 0; i < 2; ++i) {
        Stage::inst().DispatchPointer(Stage::PointerAction::Down, {10, 10});
        Stage::inst().DispatchPointer(Stage::PointerAction::Up, {10, 10});
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
