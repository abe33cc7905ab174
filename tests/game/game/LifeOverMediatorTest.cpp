// The out-of-hearts popup: its texts, one revive video at a time, a revive only for its own video, and a
// retry that restarts at once with the interstitial after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ADPlacement.h"
#include "core/events/EventCenter.h"
#include "core/userdata/GameSettings.h"
#include "game/ScreenTestEnvironment.h"
#include "game/game/LifeOverMediator.h"
#include "platform/mvc/Facade.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;

namespace {

// Opens the popup without the game rules or an ad service. The recorders log what the popup asks
// for, and the tests answer in the ad service's place by broadcasting a completion or a failure.
class LifeOverMediatorTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Added before the popup exists, so a request sent while it opens would be logged as well.
        EventCenter::AddListener(EventId::Ad_StartToWatchADs, this, &LifeOverMediatorTest::OnWatch);
        EventCenter::AddListener(EventId::AD_BuildLoadInterADMediator, this, &LifeOverMediatorTest::OnInterstitial);
        EventCenter::AddListener(EventId::Game_LevelRecoveryHeartNum, this, &LifeOverMediatorTest::OnRevived);
        EventCenter::AddListener(EventId::Game_RetryLevel, this, &LifeOverMediatorTest::OnRetry);
        EventCenter::AddListener(EventId::Game_CloseGameFailMediator, this, &LifeOverMediatorTest::OnClose);
        popup = std::make_shared<LifeOverMediator>();
        plat::mvc::Facade::GetInstance().RegisterMediator(popup);
        Run(FrameSeconds);  // the popup takes touches from the frame after it opens
    }
    void TearDown() override {
        // OnClose only logs the request and removes nothing, so the popup is taken down here,
        // before the recorders it reports to.
        plat::mvc::Facade::GetInstance().RemoveMediator(LifeOverMediator::NAME);
        EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, this, &LifeOverMediatorTest::OnWatch);
        EventCenter::RemoveListener(EventId::AD_BuildLoadInterADMediator, this, &LifeOverMediatorTest::OnInterstitial);
        EventCenter::RemoveListener(EventId::Game_LevelRecoveryHeartNum, this, &LifeOverMediatorTest::OnRevived);
        EventCenter::RemoveListener(EventId::Game_RetryLevel, this, &LifeOverMediatorTest::OnRetry);
        EventCenter::RemoveListener(EventId::Game_CloseGameFailMediator, this, &LifeOverMediatorTest::OnClose);
        ScreenFixture::TearDown();
    }
    static void TapButton(const std::shared_ptr<plat::toolkit::GObject>& button) {
        // The centre is worked out in the button's own coordinates, (100, 40) for a button of 200
        // x 80, and converted because Tap is given root coordinates.
        const auto centre = button->LocalToRoot({button->width() / 2, button->height() / 2});
        Tap(centre.x, centre.y);
    }
    // Plays the ad service's report of a finished video. The popup checks both the placement and
    // the value.
    static void Completed(ADPlacement placement, int value) {
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, placement, value);
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<LifeOverMediator> popup;
    std::vector<std::string> events;

private:
    // The placement is logged as its enum number, so renumbering ADPlacement changes the strings
    // the tests expect.
    void OnWatch(ADPlacement p, int v) { events.push_back("watch " + std::to_string(static_cast<int>(p)) + " " + std::to_string(v)); }
    void OnInterstitial(ADPlacement p) { events.push_back("interstitial " + std::to_string(static_cast<int>(p))); }
    void OnRevived() { events.push_back("hearts back"); }
    void OnRetry() { events.push_back("retry"); }
    void OnClose() { events.push_back("close"); }
};

TEST_F(LifeOverMediatorTest, ALanguageChangeRelabelsItsMessageAndBothButtons) {
    // Language is static and would carry over into later tests. The labels are therefore copied
    // first and the language put back before any check. No second event is sent, so the popup
    // itself is not told of the return to English.
    GameSettings::Language = 14;  // French
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    const std::string message = popup->Panel()->m_titleText->text();
    const std::string retry = popup->Panel()->m_retryButton->m_title->text();
    const std::string revive = popup->Panel()->m_reviveButton->m_title->m_title->text();
    GameSettings::Language = GameSettings::EnglishLanguage;
    EXPECT_EQ(message, "Vous n'avez plus de cœurs !");
    EXPECT_EQ(retry, "Réessayer");
    EXPECT_EQ(revive, "Revivre");
}

TEST_F(LifeOverMediatorTest, ItShowsItsTextsAndOneReviveVideoAtATime) {
    // Compared with the text table rather than fixed words, so this holds for whatever language is
    // set.
    EXPECT_EQ(popup->Panel()->m_titleText->text(), GameUtil::GetText(LifeOverMediator::MessageTextId));
    EXPECT_EQ(popup->Panel()->m_retryButton->m_title->text(), GameUtil::GetText(LifeOverMediator::RetryTextId));
    TapButton(popup->Panel()->m_reviveButton);
    // The second tap comes while the first video is still pending and must add nothing. The whole
    // list is compared, so a second "watch" entry would fail.
    TapButton(popup->Panel()->m_reviveButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440002 3"});
    // A failed video lets the player ask again.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::RewardGold));
    // The failure above was for another placement, so the popup still waits for its own video and
    // ignores this tap.
    TapButton(popup->Panel()->m_reviveButton);
    EXPECT_TRUE(Take().empty());
    // Only the failure of its own placement ends the wait, after which the next tap asks for a
    // video again.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::RecoveryHeartNum));
    EXPECT_FALSE(popup->IsAdBusy());
    TapButton(popup->Panel()->m_reviveButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440002 3"});
}

TEST_F(LifeOverMediatorTest, OnlyItsOwnCompletedVideoRevives) {
    TapButton(popup->Panel()->m_reviveButton);
    // Drops the "watch" entry, so the empty check below is about the completions alone.
    Take();
    // Two near misses: the right value with another placement, then the right placement with value
    // 4. A revive needs both to match, and 3 is the value the popup sent with its request.
    Completed(ADPlacement::RewardGold, 3);
    Completed(ADPlacement::RecoveryHeartNum, 4);
    EXPECT_TRUE(Take().empty()) << "the popup stays open";
    // A completion that does not match must not end the wait either, or the real one would come
    // too late.
    EXPECT_TRUE(popup->IsAdBusy());
    Completed(ADPlacement::RecoveryHeartNum, 3);
    // The order counts: the hearts are given back before the popup asks to be closed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"hearts back", "close"}));
    EXPECT_FALSE(popup->IsAdBusy());
}

TEST_F(LifeOverMediatorTest, RetryRestartsAtOnceAndTheInterstitialComesAfter) {
    // No ad event is broadcast in this test, so the restart cannot be waiting for one. The list
    // also fixes the order: the retry, then the close, and the interstitial request last.
    TapButton(popup->Panel()->m_retryButton);
    EXPECT_EQ(Take(), (std::vector<std::string>{"retry", "close", "interstitial 110002"}));
}

}  // namespace
