/*
 * Checks how a list fills itself, reports clicks and works as a pager. Setting the item count
 * creates cells or takes them from a pool, then calls the renderer for each index. Clicks and
 * swipes are sent through the stage, so the lists sit under the root in those tests. In the pager
 * test the list and a controller are tied in both directions: the page scrolls the list, and a
 * swipe sets the page.
 */
#include "ToolkitFixture.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/Stage.h"

using namespace plat::toolkit;

namespace {

// Hands the panel back through the parameter and returns its list, or null if the panel has no
// "items" child. The panel goes on the root so that pointer events can reach the cells.
std::shared_ptr<GList> ItemList(std::shared_ptr<GComponent>& panel) {
    panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    GRoot::inst().AddChild(panel);
    return panel->GetChildAs<GList>("items");
}

}  // namespace

TEST_F(ToolkitTest, ListRendersEveryIndexInOrderAndReusesPooledItems) {
    AddTestPackage();
    std::shared_ptr<GComponent> panel;
    auto list = ItemList(panel);
    ASSERT_TRUE(list);
    std::vector<int> rendered;
    std::vector<GObject*> items;
    // Set before the first SetNumItems, since that call is what runs the renderer.
    list->itemRenderer = [&](int index, const std::shared_ptr<GObject>& item) {
        rendered.push_back(index);
        items.push_back(item.get());
        CastObject<GButton>(item)->SetTitle("row " + std::to_string(index));
    };
    list->SetNumItems(4);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
    const std::vector<GObject*> firstItems = items;
    // Column layout: 100 high cells, 10 apart.
    EXPECT_FLOAT_EQ(list->GetChildAt(3)->y(), 330.0f);
    EXPECT_EQ(list->contentSize(), (plat::engine::Vector2{200, 430}));

    list->SetNumItems(2);
    // Going from 4 items to 2 keeps the two removed cells for reuse instead of dropping them.
    EXPECT_EQ(list->poolSize(), 2u);
    rendered.clear();
    items.clear();
    list->SetNumItems(3);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2})) << "the renderer sees every index again";
    EXPECT_EQ(list->poolSize(), 1u);
    EXPECT_EQ(items[2], firstItems[2]) << "the last pooled cell comes back first";
    EXPECT_EQ(items[2]->parent(), list.get());

    list->RemoveChildrenToPool();
    EXPECT_EQ(list->numItems(), 0);
    // The three cells shown join the one left in the pool.
    EXPECT_EQ(list->poolSize(), 4u);
}

TEST_F(ToolkitTest, ClickOnAnItemSelectsItAndRaisesClickItem) {
    AddTestPackage();
    std::shared_ptr<GComponent> panel;
    auto list = ItemList(panel);
    list->SetNumItems(3);
    std::vector<int> clicked;
    // The event's data is the clicked item, from which the listener finds the index.
    list->onClickItem.Add([&](EventContext& e) { clicked.push_back(list->GetChildIndex(*e.data)); });
    // Item 1 spans y 300 + 110 .. 300 + 210 in the panel at the root's origin.
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {50, 450});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {50, 450});
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(CastObject<GButton>(list->GetChildAt(1))->selected());

    // Selecting item 2 also deselects item 1, so the list holds one selection at a time.
    list->AddSelection(2, true);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_FALSE(CastObject<GButton>(list->GetChildAt(1))->selected());
    list->ClearSelection();
    EXPECT_EQ(list->selectedIndex(), -1);
}

// A pager: pages side by side in a scrolling row, bound to a controller.
TEST_F(ToolkitTest, PagerListFollowsItsControllerAndSwipesSetIt) {
    AddTestPackage();
    auto list = std::make_shared<GList>();
    list->defaultItem = "ui://TestPanel/Cell";
    list->layout = ListLayoutType::SingleRow;
    list->SetOverflow(OverflowType::Scroll);
    list->SetSize(200, 100);
    auto host = std::make_shared<GComponent>();
    host->SetSize(200, 100);
    auto controller = std::make_shared<Controller>();
    controller->name = "page";
    for (const char* p : {"0", "1", "2"}) controller->AddPage(p);
    host->AddController(controller);
    host->AddChild(list);
    GRoot::inst().AddChild(host);
    // The controller has one page for each of the three items, and each cell is as wide as the
    // list, so page n sits at scroll x 200 * n.
    list->SetPageController(controller);
    list->SetNumItems(3);

    controller->SetSelectedIndex(2);
    EXPECT_FLOAT_EQ(list->scrollPosition().x, 400.0f);
    EXPECT_EQ(list->currentPage(), 2);

    // Swipe right by 150 px: back to page 1 (nearest), and the controller follows.
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {180, 50});
    // This move ends where the press began, so only the next one drags: from 180 to 160, 20 px to
    // the left.
    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {30 + 150, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {180 + 150 - 170, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {160, 50});
    EXPECT_EQ(controller->selectedIndex(), 2) << "a 20 px drag snaps back";

    // Dragging right from 20 to 170 takes the scroll from 400 to 250, which is nearer to page 1 at
    // 200 than to page 2 at 400.
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {20, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {170, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {170, 50});
    EXPECT_EQ(controller->selectedIndex(), 1);
    EXPECT_FLOAT_EQ(list->scrollPosition().x, 200.0f);

    // Without its touch listeners the list no longer swipes.
    list->onTouchBegin.Clear();
    list->onTouchMove.Clear();
    Stage::inst().DispatchPointer(Stage::PointerAction::Down, {20, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Move, {170, 50});
    Stage::inst().DispatchPointer(Stage::PointerAction::Up, {170, 50});
    EXPECT_EQ(controller->selectedIndex(), 1);
}
