// The in-game HUD: hints bought and spent, the hint circle, the item bar's slides, retry, hearts and the
// out-of-hearts popup, completion, and the guide hand of the first levels.
#include <gtest/gtest.h>

#include "game/game/HudTestEnvironment.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/toolkit/GTween.h"

using namespace seekpix;

namespace {

// The tests rely on the level listing its items in this order: entry 0 of Slots() is I1 and entry
// 4 is I5.
constexpr int I1 = 3010001, I2 = 3010002, I3 = 3010003, I4 = 3010004, I5 = 3010005;

class GameMediatorTest : public gametest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The ids and slot lists in these tests fit this level only. A failed ASSERT in SetUp
        // keeps the test body from running against another one.
        ASSERT_EQ(level->Id, 1001);
        ASSERT_EQ(level->Items.size(), 5u);
        // I1 at (2, 3), I3 at (-1, -2); the others have no placement.
        Place({{I1, 200, 300}, {I3, -100, -200}});
    }
    void TapHint() {
        const auto& button = hud->Panel()->m_hintButton;
        const auto centre = button->LocalToRoot({button->width() / 2, button->height() / 2});
        Tap(centre.x, centre.y);
    }
    // Entry i is the slot of item i, not the item in slot i: {0, 4, 1, 2, 3} means that I2 sits in
    // slot 4.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const auto& item : level->Items) slots.push_back(item->Slot);
        return slots;
    }
};

TEST_F(GameMediatorTest, WithoutHintsTheButtonBuysOneForGoldOrOpensTheGoldShop) {
    // One gold short of the price of 200. The amounts are set before OpenHud because the button's
    // first look is checked right after it.
    MainUserState::Resources = {{UserResourceType::Gold, 199}, {UserResourceType::Prompt, 0}};
    OpenHud();
    EXPECT_EQ(hud->Panel()->m_hintButton->m_buy->selectedIndex(), 1) << "the price shows";
    EXPECT_EQ(hud->Panel()->m_hintButton->m_count->selectedIndex(), 0);
    TapHint();
    EXPECT_EQ(Take(), std::vector<std::string>{"shop popup gold"});

    MainUserState::Resources[UserResourceType::Gold] = 200;
    // The HUD has not been reopened, so the tap must go by the gold held now: 200 falls to 0 and
    // the hints rise from 0 to 1.
    TapHint();
    EXPECT_EQ(Take(), (std::vector<std::string>{"reduce gold 200", "add hint 1"}));
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 0);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Prompt), 1);
    EXPECT_FALSE(hud->Panel()->m_hintLayer->visible()) << "buying shows no circle";
    EXPECT_EQ(hud->Panel()->m_hintButton->m_count->selectedIndex(), 1);
    EXPECT_EQ(hud->Panel()->m_hintButton->m_countText->text(), "1");
}

TEST_F(GameMediatorTest, AHintCirclesTheFirstUnfoundPlacedItemAndTwoQuickTapsSpendOne) {
    MainUserState::Resources[UserResourceType::Prompt] = 2;
    OpenHud();
    const auto& layer = *hud->Panel()->m_hintLayer;
    EXPECT_NEAR(layer.x(), 0, 1e-3);
    EXPECT_NEAR(layer.y(), 960 - 675 - 150, 1e-3);
    EXPECT_NEAR(layer.width(), 1080, 1e-3);
    TapHint();
    // The circle of the first tap is still showing, so this tap must not spend the second hint.
    TapHint();
    EXPECT_EQ(Take(), std::vector<std::string>{"reduce hint 1"});
    EXPECT_TRUE(hud->HintShown());
    EXPECT_TRUE(layer.visible());
    // I1 at (2, 3) in the world is (740, 660) on the UI root; the circle stands there inside the layer.
    const auto& circle = *layer.m_hintCircle;
    // A world unit is 100 UI units from the centre (540, 960), with y turned over: 540 + 2 * 100 =
    // 740 and 960 - 3 * 100 = 660. The layer starts at y 135, so the circle's own y is 525.
    EXPECT_NEAR(circle.x(), 740 - layer.x(), 1e-3);
    EXPECT_NEAR(circle.y(), 660 - layer.y(), 1e-3);
    // The circle starts wide and closes in on the item, reaching its final 200 within the 1.1
    // seconds run below.
    EXPECT_GT(circle.width(), 1000);
    Run(1.1);
    EXPECT_FLOAT_EQ(circle.width(), 200);
    EXPECT_FLOAT_EQ(circle.height(), 200);

    // A find hides the circle; the next hint goes to the next unfound placed item.
    Find(I1);
    EXPECT_FALSE(layer.visible());
    EXPECT_FALSE(hud->HintShown());
    TapHint();
    EXPECT_EQ(Take(), std::vector<std::string>{"reduce hint 1"});
    // I2 is unfound but has no placement, so the hint skips it and goes to I3: (-1, -2) gives 540
    // - 100 = 440 and 960 + 200 = 1160.
    EXPECT_NEAR(circle.x(), 440 - layer.x(), 1e-3);
    EXPECT_NEAR(circle.y(), 1160 - layer.y(), 1e-3);
}

TEST_F(GameMediatorTest, AHintWithNothingToCircleCostsNothingAndTheButtonStaysReady) {
    MainUserState::Resources[UserResourceType::Prompt] = 1;
    OpenHud();
    // Both placed items found: I2, I4 and I5 are left, and none of them is placed.
    Find(I1);
    Find(I3);
    // The hint is paid for only when there is an item to circle, so this tap must leave the count
    // at 1 and send no event.
    TapHint();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Prompt), 1);
    EXPECT_FALSE(hud->HintShown());
    // Once the file places one, the same button circles it.
    Place({{I1, 200, 300}, {I3, -100, -200}, {I5, 300, -300}});
    // I1 and I3 are placed but already found, so I5 is the one item left that a hint can circle.
    TapHint();
    EXPECT_EQ(Take(), std::vector<std::string>{"reduce hint 1"});
    EXPECT_TRUE(hud->HintShown());
}

TEST_F(GameMediatorTest, AFindSlidesTheItemsAfterItForwardAndTheFoundOneToTheEnd) {
    OpenHud();
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3, 4}));
    const auto& bar = *hud->Panel()->m_itemBar;
    Find(I2);
    // I2 leaves slot 1, the items in slots 2, 3 and 4 each move one forward, and I2 takes the last
    // slot.
    EXPECT_EQ(Slots(), (std::vector<int>{0, 4, 1, 2, 3}));
    EXPECT_FALSE(bar.touchable()) << "the bar takes no touches while its icons slide";
    // Together the two runs bracket the slide: it is still going after 0.5 seconds and over by
    // 0.9.
    Run(0.5);
    EXPECT_FALSE(bar.touchable());
    Run(0.4);
    EXPECT_TRUE(bar.touchable());
    for (const auto& view : hud->ItemViews()) {
        EXPECT_FLOAT_EQ(view->Icon()->x(), view->Item()->Slot * LevelItemView::SlotWidth) << view->ItemId();
        EXPECT_FALSE(view->Item()->MovePending);
        EXPECT_EQ(view->Icon()->m_check->visible(), view->ItemId() == I2);
    }
    // Found items gather at the end in finding order; a find during the slides sends each icon on to its new
    // slot.
    Find(I4);
    // Shorter than a slide, so the next find catches the icons on their way.
    Run(0.2);
    Find(I1);
    Run(1);
    // Finding I4 in slot 2 turns {0, 4, 1, 2, 3} into {0, 3, 1, 4, 2}; finding I1 in slot 0 then
    // moves the other four forward and gives this list.
    EXPECT_EQ(Slots(), (std::vector<int>{4, 2, 0, 3, 1}));
    for (const auto& view : hud->ItemViews())
        EXPECT_FLOAT_EQ(view->Icon()->x(), view->Item()->Slot * LevelItemView::SlotWidth) << view->ItemId();

    // A retry clears every check mark and keeps the icons where they are.
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    for (const auto& view : hud->ItemViews()) {
        EXPECT_FALSE(view->Icon()->m_check->visible());
        EXPECT_FLOAT_EQ(view->Icon()->x(), view->Item()->Slot * LevelItemView::SlotWidth);
    }
}

TEST_F(GameMediatorTest, TheThirdLostHeartShowsTheMarkAndOpensTheOutOfHeartsPopup) {
    OpenHud();
    const auto& hearts = hud->HeartButtons();
    ASSERT_EQ(hearts.size(), 3u);
    // Hearts are numbered from 1, and the highest number is lost first.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(hearts.at(i)->selected());
    Miss({1, 1, 0});
    EXPECT_FALSE(hearts.at(3)->selected());
    EXPECT_TRUE(hearts.at(2)->selected());
    Miss({1, 1, 0});
    // The first two misses cost hearts but open nothing; the popup belongs to the third.
    EXPECT_TRUE(Take().empty());
    Miss({-2, 4, 0});
    EXPECT_EQ(Take(), std::vector<std::string>{"out of hearts"});
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(hearts.at(i)->selected());
    const auto& mark = *hud->Panel()->m_wrongMark;
    EXPECT_TRUE(mark.visible());
    // The mark stands where the last miss was: 540 - 200 = 340 and 960 - 400 = 560.
    EXPECT_NEAR(mark.x(), 340, 1e-3);  // (-2, 4) in the world
    EXPECT_NEAR(mark.y(), 560, 1e-3);
    Run(0.6);
    EXPECT_FALSE(mark.visible());
}

TEST_F(GameMediatorTest, TheLastFindPlaysTheEffectAndOpensTheFinishScreen) {
    OpenHud();
    for (int id : {I1, I2, I3, I4}) Find(id);
    // Clears whatever the first four finds sent, so the list below belongs to the last find alone.
    Take();
    Find(I5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hide hand", "finish screen"}));
    const auto& effect = hud->CompleteEffect();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    int playing = 0;
    // The search covers the whole scene, so the count of 3 also requires that no other particle
    // system is playing.
    for (auto* system : plat::engine::SceneObject::FindObjectsOfType<plat::engine::ParticleSystem>())
        playing += system->isPlaying();
    EXPECT_EQ(playing, 3) << "every particle system of the effect plays";
}

TEST_F(GameMediatorTest, TheGuideHandPointsAtTheNextPlacedItemOnTheFirstTwoLevels) {
    struct Case {
        int counter;
        std::vector<std::string> afterClose, afterFind, afterMiss;
    } cases[] = {
        {1, {"hand at 740,660 hides on touch"}, {"hand at 440,1160 hides on touch"}, {"hand at 440,1160 hides on touch"}},
        {2, {"hand at 740,660 hides on touch"}, {"hand at 440,1160 hides on touch"}, {"hand at 440,1160 hides on touch"}},
        {3, {}, {}, {}},
    };
    for (const auto& c : cases) {
        MainUserState::LevelCounter = c.counter;
        // The previous case found I1, so the retry makes it unfound again before the HUD opens
        // with the new counter.
        EventCenter::Broadcast(EventId::Game_RetryLevel);
        OpenHud();
        // The hand is expected once the loading curtain has closed. I1 is unfound and placed, so
        // it comes first.
        EventCenter::Broadcast(EventId::Loading_CloseLoadingMediator);
        EXPECT_EQ(Take(), c.afterClose) << c.counter;
        Find(I1);
        // 2.9 seconds pass with no hand and 0.2 more bring it, so the wait after a find is about
        // three seconds. I2 has no placement, so the hand goes to I3.
        Run(2.9);
        EXPECT_TRUE(Take().empty()) << c.counter;
        Run(0.2);
        EXPECT_EQ(Take(), c.afterFind) << c.counter;
        // A miss finds nothing, so after its own wait the hand must point at I3 again.
        Miss({4, 4, 0});
        Run(3.1);
        EXPECT_EQ(Take(), c.afterMiss) << c.counter;
        // Removes this case's HUD so that the next case opens its own under the same name.
        plat::mvc::Facade::GetInstance().RemoveMediator(GameMediator::NAME);
    }
}

}  // namespace
