/*
 * Checks the resource counter: its text and icon, its count-ups, the tap that opens the shop and
 * the rectangle of its icon. The wallet amount lives in static state and the counter redraws on
 * events, so the tests write an amount directly and then broadcast. Count-ups change the shown
 * text and leave the wallet alone until a refresh brings the real amount back. Make puts each
 * counter on the stage and the fixture owns it until TearDown disposes of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewType.h"
#include "game/mainview/ResItemView.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GRoot.h"

using namespace seekpix;

namespace {

class ResItemViewTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        MainUserState::RestoreClassDefaults();
        MainUserState::Resources = {{UserResourceType::Gold, 100}, {UserResourceType::Prompt, 1}};
        EventCenter::AddListener(EventId::MianView_SwitchMainViewType, this, &ResItemViewTest::OnSwitch);
    }
    void TearDown() override {
        // Counters listen to events themselves, so they are disposed of before the stage and the
        // wallet are reset.
        for (auto& counter : counters) counter->Dispose();
        EventCenter::RemoveListener(EventId::MianView_SwitchMainViewType, this, &ResItemViewTest::OnSwitch);
        MainUserState::RestoreClassDefaults();
        ScreenFixture::TearDown();
    }
    // A counter on the stage at (x, y), bound like the screens bind theirs.
    ResItemView& Make(UserResourceType type, bool shortcut, const std::string& owner, float x = 300, float y = 500) {
        auto component = ResCounterCom::CreateInstance();
        component->SetXY(x, y);
        plat::toolkit::GRoot::inst().AddChild(component);
        // Held by pointer, so the reference Make returns stays valid when the vector grows with
        // later counters.
        counters.push_back(std::make_unique<ResItemView>(type, shortcut, owner));
        counters.back()->Init(component, "counter");
        return *counters.back();
    }
    static std::string Shown(const ResItemView& counter) { return counter.Counter()->m_title->text(); }
    static void CountUp(UserResourceType type, int delta, float duration, bool refresh) {
        // The template arguments are spelled out so that the payload has exactly these types. Left
        // to deduction, a literal could arrive as another type than the listeners take.
        EventCenter::Broadcast<UserResourceType, int, float, bool>(EventId::MainView_UpdateMoneyByAnimation, type, delta,
                                                                   duration, refresh);
    }
    void OnSwitch(MainViewType type) { switches.push_back(type); }

    std::vector<std::unique_ptr<ResItemView>> counters;
    std::vector<MainViewType> switches;
};

TEST_F(ResItemViewTest, ShowsTheAmountWithItsIconAndRedrawsOnAnyResourceUpdate) {
    auto& gold = Make(UserResourceType::Gold, true, ResItemView::HomeOwner);
    auto& hints = Make(UserResourceType::Prompt, false, "ShopMediator");
    EXPECT_EQ(Shown(gold), "100");
    EXPECT_EQ(Shown(hints), "1");
    EXPECT_EQ(gold.Counter()->m_icon->url(), BaseViewCom::GoldIconURL);
    EXPECT_EQ(hints.Counter()->m_icon->url(), BaseViewCom::PromptIconURL);
    // The shortcut shows on page 0 of the state controller; without it the counter is on page 1.
    EXPECT_TRUE(gold.Counter()->m_addButton->visible());
    EXPECT_EQ(gold.Counter()->m_state->selectedIndex(), 0);
    EXPECT_FALSE(hints.Counter()->m_addButton->visible());
    EXPECT_EQ(hints.Counter()->m_state->selectedIndex(), 1);

    struct Case {
        int amount;
        const char* shown;
    };
    // 9999 is the last amount shown in digits; from 10000 on the overflow text takes its place.
    for (const auto& [amount, shown] : std::vector<Case>{{0, "0"}, {9999, "9999"}, {10000, ResItemView::OverflowText}}) {
        MainUserState::Resources[UserResourceType::Gold] = amount;
        // A hint update redraws the gold counter too.
        EventCenter::Broadcast<UserResourceType>(EventId::MainView_UpdateUserResource, UserResourceType::Prompt);
        EXPECT_EQ(Shown(gold), shown) << amount;
    }
}

TEST_F(ResItemViewTest, CountUpsMoveOnlyTheShownNumber) {
    auto& gold = Make(UserResourceType::Gold, false, "FinishMediator");
    // Without refresh each count-up starts from the shown number: 100, 110, 120, 130. Starting
    // from the wallet would give 110 three times. With a duration of 0 the text changes at once,
    // without a frame.
    for (const char* expected : {"110", "120", "130"}) {
        CountUp(UserResourceType::Gold, 10, 0, false);
        EXPECT_EQ(Shown(gold), expected);
    }
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 100);
    // Another resource's count-up is not this counter's; the refresh flag shows the real amount.
    CountUp(UserResourceType::Prompt, 10, 0, false);
    EXPECT_EQ(Shown(gold), "130");
    // The shown number is 130 here, and refresh drops it to the wallet's 100 instead of leaving
    // 140.
    CountUp(UserResourceType::Gold, 10, 0, true);
    EXPECT_EQ(Shown(gold), "100");

    // Over time: from the shown number to the real amount plus the delta, then the real amount on refresh.
    CountUp(UserResourceType::Gold, 30, 0.5f, true);
    // Half of the 0.5 s has passed. Only the bounds are checked, since the exact number depends on
    // the frames and the curve of the animation.
    Run(0.25);
    const int halfway = std::stoi(Shown(gold));
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 130);
    // Brings the total to 0.55 s, just past the end, so the refresh has happened.
    Run(0.3);
    EXPECT_EQ(Shown(gold), "100");

    // Above the shown limit count-ups are ignored.
    MainUserState::Resources[UserResourceType::Gold] = 10000;
    // The redraw puts the overflow text up first; the count-up after it must leave that text
    // alone.
    EventCenter::Broadcast<UserResourceType>(EventId::MainView_UpdateUserResource, UserResourceType::Gold);
    CountUp(UserResourceType::Gold, 10, 0, false);
    EXPECT_EQ(Shown(gold), ResItemView::OverflowText);
}

TEST_F(ResItemViewTest, OnlyTheHomeAndCollectionGoldCountersOpenTheShop) {
    struct Case {
        UserResourceType type;
        bool shortcut;
        const char* owner;
        bool opensShop;
    };
    // The shop opens for gold with the shortcut on the home or collection page. The last two rows
    // each miss part of that: one has a listed owner but shows hints, the other has gold and the
    // shortcut but another owner.
    const std::vector<Case> cases{
        {UserResourceType::Gold, true, ResItemView::HomeOwner, true},
        {UserResourceType::Gold, true, ResItemView::CollectionOwner, true},
        {UserResourceType::Gold, false, "GameMediator", false},
        {UserResourceType::Gold, false, "FinishMediator", false},
        {UserResourceType::Prompt, false, ResItemView::CollectionOwner, false},
        {UserResourceType::Gold, true, "ShopMediator", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        switches.clear();
        auto& counter = Make(c.type, c.shortcut, c.owner, 300, 500);
        Tap(340, 540);  // on the icon
        EXPECT_EQ(switches, c.opensShop ? std::vector<MainViewType>{MainViewType::Shop} : std::vector<MainViewType>{});
        // Taken off the stage so that the next counter, placed at the same spot, gets the tap
        // alone. It stays in counters for the final Dispose.
        counter.Counter()->RemoveFromParent();
    }
}

TEST_F(ResItemViewTest, TheIconRectangleIsInUIRootCoordinates) {
    auto& gold = Make(UserResourceType::Gold, true, ResItemView::HomeOwner, 300, 500);
    const auto rect = gold.GetIconRect();
    EXPECT_EQ(rect.x, 300 + gold.Counter()->m_icon->x());
    EXPECT_EQ(rect.y, 500 + gold.Counter()->m_icon->y());
    EXPECT_EQ(rect.width, gold.Counter()->m_icon->width());
    EXPECT_EQ(rect.height, gold.Counter()->m_icon->height());
    // On a screen twice the design size the root scales by 2; root coordinates stay the same.
    plat::toolkit::GRoot::inst().SetScreenSize(2160, 3840);
    // A rectangle in screen pixels would have moved, since a point at 300 is drawn at 600 once the
    // root scales by 2.
    EXPECT_EQ(gold.GetIconRect().x, rect.x);
    EXPECT_EQ(gold.GetIconRect().y, rect.y);
}

TEST_F(ResItemViewTest, ADisposedCounterHearsNothingMore) {
    auto& gold = Make(UserResourceType::Gold, false, "FinishMediator");
    // Starts a count-up and runs no frame, so Dispose comes while it is still under way.
    CountUp(UserResourceType::Gold, 30, 0.5f, true);
    gold.Dispose();
    MainUserState::Resources[UserResourceType::Gold] = 500;
    EventCenter::Broadcast<UserResourceType>(EventId::MainView_UpdateUserResource, UserResourceType::Gold);
    CountUp(UserResourceType::Gold, 10, 0, false);
    // Longer than the 0.5 s count-up: if it were still alive it would end here and its refresh
    // would show 500.
    Run(0.6);
    EXPECT_NE(Shown(gold), "500");
    // Destroys the counter so that TearDown does not dispose of it a second time. The reference
    // gold is dead from here on.
    counters.pop_back();
}

}  // namespace
