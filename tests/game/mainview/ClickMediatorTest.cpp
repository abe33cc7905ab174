/*
 * Tests the layer that sits over the whole game and shows the tap effect, the guide hand and
 * flying gold. Taps go in through the stage, while the hand and the gold are requested by
 * broadcast, as other modules would do. Gold passes from the broadcast through GoldFlyManager and
 * comes back as MainView_AddUserResource, which the fixture collects in credits. The layer must
 * block input during a flight and let it through otherwise, so several tests probe it with a hit
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "platform/toolkit/Stage.h"
#include "game/mainview/ClickMediator.h"
#include "game/mainview/GoldFlyManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvc/Facade.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "ui/helpers/AppConstants.h"

using namespace seekpix;
using plat::engine::Vector2;

namespace {

class ClickMediatorTest : public gametest::ScreenFixture {
protected:
    // Both flags are static and outlive a test, so they are put back to known values here. The
    // credit listener is added before any gold can be played, and the rectangles registered under
    // kKey are what allow that key to fly.
    void SetUp() override {
        ScreenFixture::SetUp();
        ClickMediator::TapEffectEnabled = true;
        AppConstants::HideGuideHandOnTouch = false;
        EventCenter::AddListener(EventId::MainView_AddUserResource, this, &ClickMediatorTest::OnAddUserResource);
        click = std::make_shared<ClickMediator>();
        plat::mvc::Facade::GetInstance().RegisterMediator(click);
        click->Open();
        GoldFlyManager::Instance().RegisterRects(kKey, {100, 900, 80, 80}, {40, 40, 80, 80});
    }
    void TearDown() override {
        // A flight still under way is finished first, while the mediator and the credit listener
        // are still there to receive its end.
        GoldFlyManager::Instance().FinishPlay();
        plat::mvc::Facade::GetInstance().RemoveMediator(ClickMediator::NAME);
        EventCenter::RemoveListener(EventId::MainView_AddUserResource, this, &ClickMediatorTest::OnAddUserResource);
        ScreenFixture::TearDown();
    }
    void OnAddUserResource(UserResourceType type, int amount) { credits.push_back({type, amount}); }
    static void PlayGold(const std::string& key, int amount) {
        EventCenter::Broadcast<std::string, UserResourceType, int>(EventId::GoldAnim_PlayGoldAnima, key,
                                                                   UserResourceType::Gold, amount);
    }
    static void ShowHand(Vector2 at, bool hideOnTouch) {
        EventCenter::Broadcast<Vector2, bool>(EventId::Game_ShowGuideHand, at, hideOnTouch);
    }
    // The object must not be null, since it is dereferenced at once; the tests assert it
    // beforehand. A missing skeleton or an idle track 0 gives an empty string.
    static std::string Playing(const plat::engine::Ref<plat::engine::SceneObject>& object) {
        auto* skeleton = object->GetComponentInChildren<plat::skeleton::SkeletonComponent>();
        const auto entry = skeleton && skeleton->Skeleton() ? skeleton->Skeleton()->State().GetCurrent(0) : std::nullopt;
        return entry ? entry->animation : "";
    }
    // Whether a real tap at the point reaches the click layer (and so nothing beneath it).
    bool LayerTakesTapsAt(float x, float y) const {
        // The hit may be the layer itself or something inside it, and both count. A null hit means
        // that nothing takes the tap there, which also gives false.
        auto* hit = plat::toolkit::Stage::inst().HitTest({x, y});
        return hit && (hit == click->View().get() || click->View()->IsAncestorOf(hit));
    }

    static constexpr const char* kKey = "FinishMediator";
    std::shared_ptr<ClickMediator> click;
    std::vector<std::pair<UserResourceType, int>> credits;
};

TEST_F(ClickMediatorTest, EveryTapShowsTheTapEffectWhereItLandsButTheOneAfterAMiss) {
    Tap(300, 600);
    const auto effect = click->TapEffect();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().localPosition().x, 300);
    // Stage y grows downwards and the object's local y upwards, so a tap at y 600 lands at -600.
    EXPECT_EQ(effect->transform().localPosition().y, -600);
    EXPECT_EQ(Playing(effect), ClickMediator::IdleAnimation);

    // The level scene clears the flag on a tap that missed every item: that tap shows nothing.
    ClickMediator::TapEffectEnabled = false;
    // The suppressed tap leaves the effect at x 300 but sets the flag again, so only one tap is
    // swallowed and the next one moves the effect to 800.
    Tap(800, 1500);
    EXPECT_EQ(effect->transform().localPosition().x, 300);
    EXPECT_TRUE(ClickMediator::TapEffectEnabled);
    Tap(800, 1500);
    EXPECT_EQ(effect->transform().localPosition().x, 800);
    EXPECT_EQ(click->TapEffect(), effect) << "one effect object serves every tap";
    // The layer lasts the app's life, its effects every scene load.
    plat::engine::SceneManager::RegisterSceneDescription("TapTestScene", "{}");
    plat::engine::SceneManager::LoadScene("TapTestScene");
    Run(0.1);
    EXPECT_TRUE(effect);
}

TEST_F(ClickMediatorTest, TheGuideHandStaysThroughTapsUntilItsGestureHasRunOnce) {
    ShowHand({500, 1400}, false);
    const auto hand = click->GuideHand();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform().localPosition().y, -1400);
    EXPECT_EQ(Playing(hand), ClickMediator::TipsAnimation);
    // This tap comes before the gesture has run through, so the hand stays. Once the cycle ends,
    // HideGuideHandOnTouch turns true, yet the hand remains until another tap arrives.
    Tap(100, 100);
    EXPECT_TRUE(hand->activeSelf());
    Run(1.1);  // one cycle of the hand animation
    EXPECT_TRUE(AppConstants::HideGuideHandOnTouch);
    EXPECT_TRUE(hand->activeSelf());
    Tap(100, 100);
    EXPECT_FALSE(hand->activeSelf());

    // Asked to hide on the next tap, it does; and it hides on request.
    ShowHand({200, 300}, true);
    EXPECT_TRUE(hand->activeSelf());
    Tap(900, 900);
    EXPECT_FALSE(hand->activeSelf());
    // Shown with hideOnTouch false and hidden without any tap, so the hide event alone must do it.
    ShowHand({200, 300}, false);
    EventCenter::Broadcast(EventId::Game_HideGuideHand);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(ClickMediatorTest, FlownGoldIsCreditedOnceAtTheEndWhileTheLayerTakesEveryTap) {
    EXPECT_FALSE(LayerTakesTapsAt(540, 1200));
    PlayGold(kKey, 30);
    EXPECT_TRUE(click->IsFlying());
    EXPECT_TRUE(LayerTakesTapsAt(540, 1200));
    EXPECT_TRUE(credits.empty());
    // Long enough for the whole flight: the coins launch within the first fraction of a second and
    // the first arrival ends the play. The list holds one entry of 30, not one per coin.
    Run(1.2);
    EXPECT_EQ(credits, (std::vector<std::pair<UserResourceType, int>>{{UserResourceType::Gold, 30}}));
    EXPECT_FALSE(click->IsFlying());
    EXPECT_FALSE(LayerTakesTapsAt(540, 1200));
}

TEST_F(ClickMediatorTest, KeysWithoutAFlightNeverLeaveTheLayerTakingTaps) {
    // Each row gives a key and the credits expected for 40 gold, both right after the broadcast
    // and later.
    struct Case {
        const char* key;
        std::vector<std::pair<UserResourceType, int>> credited;
    };
    // An empty key flies and credits nothing; a key with no rectangles is credited at once.
    for (const auto& c : std::vector<Case>{{"", {}}, {"NoSuchPanel", {{UserResourceType::Gold, 40}}}}) {
        SCOPED_TRACE(c.key);
        credits.clear();
        PlayGold(c.key, 40);
        EXPECT_EQ(credits, c.credited);
        EXPECT_FALSE(click->IsFlying());
        EXPECT_FALSE(LayerTakesTapsAt(540, 1200));
        // Waiting a full flight's time shows that no late credit follows the immediate one.
        Run(1.2);
        EXPECT_EQ(credits, c.credited);
    }
}

TEST_F(ClickMediatorTest, ASecondFlightCreditsTheFirstWithItsOwnAmount) {
    PlayGold(kKey, 30);
    Run(0.3);
    // At 0.3 s the first flight has not landed. Starting the second finishes it on the spot and
    // must credit its 30, not the new 20; the 20 follows when the second flight ends.
    PlayGold(kKey, 20);
    EXPECT_EQ(credits, (std::vector<std::pair<UserResourceType, int>>{{UserResourceType::Gold, 30}}));
    EXPECT_TRUE(click->IsFlying());
    Run(1.2);
    EXPECT_EQ(credits, (std::vector<std::pair<UserResourceType, int>>{{UserResourceType::Gold, 30},
                                                                      {UserResourceType::Gold, 20}}));
    EXPECT_FALSE(LayerTakesTapsAt(540, 1200));
}

}  // namespace
