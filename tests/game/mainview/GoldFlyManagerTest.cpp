#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ScreenTestEnvironment.h"
#include "core/events/EventCenter.h"
#include "game/mainview/GoldFlyManager.h"
#include "game/mainview/UserResourceType.h"
#include "platform/toolkit/GComponent.h"
#include "ui/framework/BaseViewCom.h"

using namespace seekpix;
using plat::engine::Rect;
using Vec2 = plat::engine::Vector2;

namespace {

// Writes the coin fly's three events into a log: "start", "+10" for a count-up step, "complete".
class FlyEvents {
public:
    FlyEvents() {
        EventCenter::AddListener(EventId::GoldAnim_StartPlayGoldAnima, this, &FlyEvents::OnStart);
        EventCenter::AddListener(EventId::MainView_UpdateMoneyByAnimation, this, &FlyEvents::OnMoney);
        EventCenter::AddListener(EventId::GoldAnima_PlayGoldAnimaComplete, this, &FlyEvents::OnComplete);
    }
    ~FlyEvents() {
        EventCenter::RemoveListener(EventId::GoldAnim_StartPlayGoldAnima, this, &FlyEvents::OnStart);
        EventCenter::RemoveListener(EventId::MainView_UpdateMoneyByAnimation, this, &FlyEvents::OnMoney);
        EventCenter::RemoveListener(EventId::GoldAnima_PlayGoldAnimaComplete, this, &FlyEvents::OnComplete);
    }
    std::vector<std::string> log;
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

private:
    void OnStart() { log.push_back("start"); }
    void OnMoney(UserResourceType type, int delta, float duration, bool refresh) {
        EXPECT_EQ(type, UserResourceType::Gold);
        EXPECT_EQ(duration, 0.0f);
        EXPECT_FALSE(refresh);
        log.push_back("+" + std::to_string(delta));
    }
    void OnComplete() { log.push_back("complete"); }
};

class GoldFlyManagerTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        parent = std::make_shared<plat::toolkit::GComponent>();
        parent->SetSize(1080, 1920);
        plat::toolkit::GRoot::inst().AddChild(parent);
        fly().RegisterRects(kKey, kStart, kEnd);
    }
    void TearDown() override {
        fly().FinishPlay();
        ScreenFixture::TearDown();
    }
    static GoldFlyManager& fly() { return GoldFlyManager::Instance(); }

    static constexpr const char* kKey = "FinishMediator";
    static constexpr Rect kStart{100, 800, 80, 80};
    static constexpr Rect kEnd{40, 40, 80, 80};
    std::shared_ptr<plat::toolkit::GComponent> parent;
    FlyEvents events;
};

TEST_F(GoldFlyManagerTest, CoinsPerAmountAndWhenThePlayEnds) {
    struct Case {
        int amount;
        int coins;
        std::vector<std::string> atStart;  // sent by Play itself
        std::vector<std::string> atEnd;    // after the flights
    };
    const std::vector<Case> cases{
        // The play ends at the first arrival after the last launch: one +10 for three coins.
        {30, 3, {"start"}, {"start", "+10", "complete"}},
        {35, 3, {"start"}, {"start", "+10", "complete"}},
        {10, 1, {"start"}, {"start", "+10", "complete"}},
        // Too little for a coin: nothing flies, and the play still ends, at once.
        {5, 0, {"start", "complete"}, {"start", "complete"}},
        {0, 0, {"start", "complete"}, {"start", "complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        events.log.clear();
        fly().Play(parent, kKey, c.amount);
        EXPECT_EQ(fly().CoinCount(), c.coins);
        EXPECT_EQ(static_cast<int>(fly().Coins().size()), c.coins);
        EXPECT_EQ(events.log, c.atStart);
        Run(1.2);
        EXPECT_EQ(events.log, c.atEnd);
        EXPECT_FALSE(fly().IsPlaying());
        EXPECT_TRUE(fly().Coins().empty());
        EXPECT_FALSE(fly().FlyLayer());
        EXPECT_EQ(parent->numChildren(), 0);
    }
}

TEST_F(GoldFlyManagerTest, ThirtyGoldLandsAfterTheDelayThreeLaunchesAndOneFlight) {
    fly().Play(parent, kKey, 30);
    ASSERT_TRUE(fly().FlyLayer());
    EXPECT_EQ(parent->GetChildAt(0), fly().FlyLayer());
    // Coins start as large as the start rectangle, at its corner, later ones beneath earlier ones.
    const auto first = fly().Coins()[0];
    EXPECT_EQ(first->xy(), (Vec2{kStart.x, kStart.y}));
    EXPECT_EQ(first->size(), (Vec2{kStart.width, kStart.height}));
    EXPECT_EQ(fly().FlyLayer()->GetChildAt(2), first);
    EXPECT_EQ(first->m_icon->url(), BaseViewCom::GoldIconURL);

    // Launches at about 0.18, 0.26 and 0.34 s (on frame boundaries); the first arrival, 0.6 s after the first
    // launch, ends the play.
    Run(0.4);
    EXPECT_EQ(fly().LaunchIndex(), 3);
    Run(0.35);
    EXPECT_EQ(events.log, (std::vector<std::string>{"start"}));
    Run(0.1);
    EXPECT_EQ(events.log, (std::vector<std::string>{"start", "+10", "complete"}));
}

TEST_F(GoldFlyManagerTest, KeysWithoutRectanglesPlayNothingAndARegisteredKeyIsReplaced) {
    EXPECT_FALSE(fly().HasRects("ShopMediator-unregistered"));
    fly().Play(parent, "ShopMediator-unregistered", 30);
    EXPECT_FALSE(fly().IsPlaying());
    Run(1.2);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(parent->numChildren(), 0);

    const Rect moved{500, 1200, 60, 60};
    fly().RegisterRects(kKey, moved, kEnd);
    fly().Play(parent, kKey, 20);
    EXPECT_EQ(fly().Coins()[0]->xy(), (Vec2{moved.x, moved.y}));
    EXPECT_EQ(fly().Coins()[0]->size(), (Vec2{moved.width, moved.height}));
}

TEST_F(GoldFlyManagerTest, CoinsFollowTheDipAndCurveAndGrowToCoinSize) {
    fly().Play(parent, kKey, 10);
    const auto coin = fly().Coins()[0];
    ASSERT_TRUE(fly().FlyPath());
    const auto& points = fly().FlyPath()->points();
    ASSERT_EQ(points.size(), 16u);
    EXPECT_EQ(points.front(), (Vec2{kStart.x, kStart.y}));
    EXPECT_EQ(points[5], (Vec2{kStart.x + 300, kStart.y}));
    EXPECT_NEAR(points.back().x, kEnd.x, 1e-3);
    EXPECT_NEAR(points.back().y, kEnd.y, 1e-3);
    for (int i = 1; i < 5; ++i) EXPECT_GT(points[static_cast<std::size_t>(i)].y, kStart.y) << "point " << i;

    // Half-way along its flight the coin is still up in the air, between its rectangles' sizes.
    Run(0.1 + 0.3);
    EXPECT_LT(coin->width(), kStart.width);
    EXPECT_GT(coin->width(), 69);
    EXPECT_LT(coin->y(), kStart.y);
}

TEST_F(GoldFlyManagerTest, TheCurvesControlPointNeverLiesLeftOfTheArcsEnd) {
    struct Case {
        Vec2 end;
        float midX;  // the curve's point at t = 0.5 is 0.25 P0 + 0.5 P1 + 0.25 P2
    };
    const Vec2 s{100, 800};
    // Target far right: the control point takes the target's x. Target left: it keeps S.x + 300.
    for (const auto& [end, midX] : std::vector<Case>{{{900, 100}, 0.25f * 400 + 0.5f * 900 + 0.25f * 900},
                                                     {{40, 40}, 0.25f * 400 + 0.5f * 400 + 0.25f * 40}}) {
        const auto points = GoldFlyManager::BuildPathPoints(s, end);
        EXPECT_NEAR(points[5 + 5].x, midX, 1e-3) << end.x;
        EXPECT_NEAR(points[5 + 5].y, 0.25f * s.y + 0.5f * (end.y + (s.y - end.y) * 0.5f) + 0.25f * end.y, 1e-3);
    }
}

TEST_F(GoldFlyManagerTest, ASecondPlayFinishesTheFirstSoBothComplete) {
    fly().Play(parent, kKey, 30);
    Run(0.2);
    const auto firstLayer = fly().FlyLayer();
    fly().Play(parent, kKey, 20);
    EXPECT_EQ(events.log, (std::vector<std::string>{"start", "complete", "start"}));
    EXPECT_TRUE(firstLayer->isDisposed());
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(fly().CoinCount(), 2);
    Run(1.2);
    EXPECT_EQ(events.Count("complete"), 2);
    EXPECT_FALSE(fly().IsPlaying());
}

TEST_F(GoldFlyManagerTest, APauseThatSkipsEveryLaunchStillEndsThePlay) {
    fly().Play(parent, kKey, 50);
    Run(0.12);  // launching has begun; no coin is out yet
    EXPECT_EQ(fly().LaunchIndex(), 0);
    // Paused for five seconds: no frame runs, then the app resumes and the timers catch up.
    plat::engine::Time::AdvanceVirtual(5);
    TimerUtil::OnPause(false);
    Run(1.0);
    EXPECT_EQ(events.Count("complete"), 1);
    EXPECT_FALSE(fly().IsPlaying());
    EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
