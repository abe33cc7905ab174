// Rewarded videos: the reward comes with the close and is booked on the latest request's placement; a show
// with nothing loaded fails at once and loads nothing; a failed load retries with the growing delay; a
// placement without a table row answers with a failure.
#include <gtest/gtest.h>

#include "AdsTestEnvironment.h"
#include "ads/ADDataStore.h"
#include "ads/formats/RewardADController.h"
#include "core/events/EventCenter.h"
#include "platform/engine/NamedTargets.h"
#include "platform/services/ads/AdMediationService.h"

namespace adstest {
namespace {

using namespace seekpix;
using plat::services::AdMediationService;

struct PromptLog {
    std::vector<int> ids;
    void OnPrompt(int id) { ids.push_back(id); }
};

class RewardedFlowTest : public AdsTest {
protected:
    void Watch(ADPlacement placement, int value) {
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, placement, value);
    }
    // Watches the video to its end and closes it.
    void WatchToTheEnd() {
        EXPECT_FALSE(plat::engine::NamedTargets::Find({"AdOverlay", "close"})) << "no close before the reward";
        Advance(5.05);
        // Found by name, as a script's tap-ui finds it.
        const auto close = plat::engine::NamedTargets::Find({"AdOverlay", "close"});
        ASSERT_TRUE(close);
        Tap(close->center.x, close->center.y);
        Frames(2);
    }
    static ADData Stored(ADPlacement p) { return *ADDataStore::Get(static_cast<int>(p)); }
};

TEST_F(RewardedFlowTest, TheCloseGrantsTheRequestsValueAndCountsTheShow) {
    StartAds();
    RegisterAdModule();
    Advance(0.5);
    Watch(ADPlacement::RewardGold, 50);
    WatchToTheEnd();
    EXPECT_EQ(events.completions, (std::vector<AdEvents::Pair>{{ADPlacement::RewardGold, 50}}));
    EXPECT_EQ(Stored(ADPlacement::RewardGold), (ADData{440003, 19, 1}));
    Advance(0.5);  // loaded again after the close
    Watch(ADPlacement::RewardGold, 50);
    WatchToTheEnd();
    EXPECT_EQ(Stored(ADPlacement::RewardGold), (ADData{440003, 18, 2}));
}

TEST_F(RewardedFlowTest, ASuccessIsBookedOnTheLatestRequestWhateverIdItCarries) {
    StartAds();
    RegisterAdModule();
    Watch(ADPlacement::SaveBeauty, 2010007);  // nothing loaded yet: fails, but is the latest request
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultSucess, 440002);
    EXPECT_EQ(events.completions, (std::vector<AdEvents::Pair>{{ADPlacement::SaveBeauty, 2010007}}));
    EXPECT_EQ(Stored(ADPlacement::SaveBeauty), (ADData{440001, 9, 1}));
    EXPECT_EQ(Stored(ADPlacement::RecoveryHeartNum), (ADData{440002, 10, 0}));
}

TEST_F(RewardedFlowTest, DailyCountsStopAtZeroAndAnUnlimitedPlacementOnlyCountsTotals) {
    ADConfig::Instance().Rows.clear();
    PutADRow(440002, 4, 1);
    PutADRow(440003, 4, 0);
    RegisterAdModule();
    for (ADPlacement p : {ADPlacement::RecoveryHeartNum, ADPlacement::RewardGold}) {
        for (int i = 0; i < 2; ++i) {
            Watch(p, 3);
            EventCenter::Broadcast<int>(EventId::AD_ADShowResultSucess, static_cast<int>(p));
        }
    }
    EXPECT_EQ(Stored(ADPlacement::RecoveryHeartNum), (ADData{440002, 0, 2}));
    EXPECT_EQ(Stored(ADPlacement::RewardGold), (ADData{440003, 0, 2}));
    EXPECT_EQ(events.completions.size(), 4u) << "a used-up day still rewards";
}

TEST_F(RewardedFlowTest, AShowWithNothingLoadedFailsAtOnceWithTheToastAndLoadsNothing) {
    PromptLog prompts;
    EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, &prompts, &PromptLog::OnPrompt);
    RegisterAdModule();  // the service never started: nothing is loaded
    const auto loads = AdMediationService::Instance().LoadCount(plat::services::AdFormat::Rewarded);
    Watch(ADPlacement::RecoveryHeartNum, 3);
    EXPECT_EQ(events.failures, std::vector<int>{440002});
    EXPECT_EQ(prompts.ids, std::vector<int>{1040006});
    EXPECT_EQ(AdMediationService::Instance().LoadCount(plat::services::AdFormat::Rewarded), loads);
    EXPECT_TRUE(events.completions.empty());
    EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, &prompts, &PromptLog::OnPrompt);
}

TEST_F(RewardedFlowTest, APlacementWithoutATableRowAnswersWithAFailure) {
    ADConfig::Instance().Rows.clear();
    RegisterAdModule();
    Watch(ADPlacement::RewardGold, 50);
    EXPECT_EQ(events.failures, std::vector<int>{440003});
}

TEST_F(RewardedFlowTest, AFailedLoadIsRetriedAfterTwoFourAndEightSeconds) {
    auto settings = NetworkSettings();
    settings.FillProbability = 0;
    settings.LatencySeconds = 0;
    Configure(settings);
    auto& rewarded = RewardADController::Instance();
    StartAds();  // started: the first load fails at once
    const auto failuresAfter = [&](double seconds) {
        Advance(seconds);
        return rewarded.RetryCount;
    };
    EXPECT_EQ(failuresAfter(0.1), 1);
    EXPECT_EQ(failuresAfter(1.8), 1);
    EXPECT_EQ(failuresAfter(0.3), 2);  // 2 s after the first failure
    EXPECT_EQ(failuresAfter(3.8), 3);  // 4 s after the second
    EXPECT_EQ(failuresAfter(7.8), 3);
    EXPECT_EQ(failuresAfter(0.4), 4);  // 8 s after the third
}

}  // namespace
}  // namespace adstest
