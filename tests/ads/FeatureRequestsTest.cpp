// A whole session as the features ask for their ads, with the services started as start-up starts them:
// what the counters file and the three analytics records hold afterwards.
#include <gtest/gtest.h>

#include <fstream>

#include "AdsTestEnvironment.h"
#include "ads/UserADData.h"
#include "ads/analytics/AnalyticsReporter.h"
#include "ads/analytics/AppEventsReporter.h"
#include "ads/analytics/AttributionManager.h"
#include "core/events/EventCenter.h"
#include "core/userdata/UserDataManager.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/NamedTargets.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"

namespace adstest {
namespace {

using namespace seekpix;

// Runs real ads from request to close through the popup, the controllers and the test network,
// where DailyCountersTest only sends the notices. The helpers move the test clock, so the order of
// calls in a test is also the order of the records it reads afterwards.
class FeatureRequestsTest : public AdsTest {
protected:
    // The services' start, in start-up's order, and the main scene's first entry.
    void StartUp() {
        MainUserState::InitDefaults();
        AttributionManager::Instance().Init();
        StartAds();
        auto& analytics = plat::services::AnalyticsService::Instance();
        // The reference capture binds the service object, not the local name, so the callback may
        // also run after StartUp has returned. Collection is switched on only if the dependencies
        // are available, and the analytics events below need it.
        analytics.CheckAndFixDependencies([&](int status) {
            if (status != plat::services::AnalyticsService::DependencyAvailable) return;
            analytics.SetReportUncaughtExceptionsAsFatal(true);
            analytics.SetCollectionEnabled(true);
        });
        // Activation writes the first app event record, which the exact list at the end of the
        // test expects ahead of game_ready.
        plat::services::AppEventsService::Instance().Initialize([] {
            if (plat::services::AppEventsService::Instance().IsInitialized())
                plat::services::AppEventsService::Instance().ActivateApp();
        });
        // Must be the first attribution event sent, because the test checks that the record file
        // begins with game_init.
        AttributionManager::Instance().SendEvent(AttributionManager::GameInit);
        RegisterAdModule();
        // Gives the first loads time to end, so the first request finds an ad ready.
        Advance(0.5);
        // The main view state, entered for the first time.
        AttributionManager::Instance().SendEvent(AttributionManager::Login);
        MainUserState::SetFirstReadySent();
        AppEventsReporter::LogReady();
        AnalyticsReporter::LogEvent(AnalyticsReporter::Login);
    }
    // The assertion leaves only this helper when no button is found; the test itself runs on and
    // fails again at its later checks.
    void CloseAd() {
        const auto close = plat::engine::NamedTargets::Find({"AdOverlay", "close"});
        ASSERT_TRUE(close);
        Tap(close->center.x, close->center.y);
        Advance(0.5);  // the next ad loads
    }
    // The close button of an interstitial shows after 3 s, so the wait goes just past that. The
    // popup needs no handling here, as it leaves by itself after 0.5 s.
    void Interstitial(ADPlacement p) {
        EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, p);
        Advance(3.1);
        CloseAd();
    }
    // Rewarded ads are asked for directly, without the popup, and are waited out for longer than
    // interstitials. The claim is a separate attribution event sent by the feature before its
    // request, so it is recorded whatever happens to the ad.
    void Rewarded(ADPlacement p, int value, bool claim) {
        if (claim) AttributionManager::Instance().SendClaimRewardedAd(static_cast<int>(p));
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, p, value);
        Advance(5.1);
        CloseAd();
    }
    // Joins kind and name, as in "event login", because the same file holds records of different
    // kinds. Every line must have both keys as strings.
    static std::vector<std::string> Names(const std::vector<nlohmann::json>& lines) {
        std::vector<std::string> names;
        for (const auto& l : lines) names.push_back(l["kind"].get<std::string>() + " " + l["name"].get<std::string>());
        return names;
    }
};

TEST_F(FeatureRequestsTest, EveryFeaturesAdLeavesItsCountersAndItsAnalytics) {
    StartUp();
    Rewarded(ADPlacement::RecoveryHeartNum, 3, true);     // revive
    Interstitial(ADPlacement::InterAD_retry);             // retry after losing
    // The counter is set by hand in place of playing the levels. Finishing level 2 and, further
    // down, level 10 must leave the milestone records checked at the end.
    MainUserState::LevelCounter = 2;
    MainUserState::OnLevelFinished();                     // the second level completed
    AttributionManager::Instance().SendEvent(AttributionManager::ClickNext);
    Interstitial(ADPlacement::InterAD_Next);              // next level
    Interstitial(ADPlacement::InterAD_BackMain);          // home from the finish screen
    Rewarded(ADPlacement::SaveBeauty, 2010003, false);    // save a picture
    Rewarded(ADPlacement::RewardGold, 50, true);          // gold in the shop
    Interstitial(ADPlacement::InterAD_story);             // a marked story line
    MainUserState::LevelCounter = 10;
    MainUserState::OnLevelFinished();

    // One completion for each request, in the order asked. A rewarded ad hands back the value it
    // was requested with, such as 3 or 50, while an interstitial hands back its own placement id.
    EXPECT_EQ(events.completions,
              (std::vector<AdEvents::Pair>{{ADPlacement::RecoveryHeartNum, 3},
                                           {ADPlacement::InterAD_retry, 110002},
                                           {ADPlacement::InterAD_Next, 110001},
                                           {ADPlacement::InterAD_BackMain, 110004},
                                           {ADPlacement::SaveBeauty, 2010003},
                                           {ADPlacement::RewardGold, 50},
                                           {ADPlacement::InterAD_story, 110003}}));

    // Writes the counters of the running session; the file has to be written before it is opened
    // below.
    UserDataManager((DataFolder() / "UserData" / "{0}.json").string(), {UserDataInfoOf<UserADData>()}).SaveAll();
    std::ifstream in(DataFolder() / "UserData" / "UserADData.json");
    const auto saved = nlohmann::json::parse(in);
    std::map<int, std::pair<int, int>> counters;
    // Keyed by id, so these checks do not depend on the order of the saved list.
    for (const auto& entry : saved["ADDataList"]) counters[entry["Id"]] = {entry["Times"], entry["Count"]};
    for (int id : {110001, 110002, 110003, 110004}) EXPECT_EQ(counters[id], std::make_pair(0, 0)) << id;
    // Each rewarded placement was watched once: 10 - 1 = 9 left for the first two and 20 - 1 = 19
    // for 440003, with a total of 1. The four interstitials shown above change neither number.
    EXPECT_EQ(counters[440001], std::make_pair(9, 1));
    EXPECT_EQ(counters[440002], std::make_pair(9, 1));
    EXPECT_EQ(counters[440003], std::make_pair(19, 1));
    EXPECT_NE(saved["DayStamp"], 0);

    const auto attribution = Names(Lines("attribution.jsonl"));
    const auto count = [&](const std::string& name) { return std::count(attribution.begin(), attribution.end(), name); };
    EXPECT_EQ(attribution.front(), "event game_init");
    EXPECT_EQ(count("event login"), 1);
    EXPECT_EQ(count("event click_next"), 1);
    // Three rewarded ads were watched, but the one for saving a picture was asked for without a
    // claim.
    EXPECT_EQ(count("event claim_rewarded_ad"), 2);
    // Four interstitials and three rewarded ads make seven impressions. Each one leaves two
    // records, the ad_revenue event and the service's own adRevenue entry.
    EXPECT_EQ(count("event ad_revenue"), 7) << "one per impression";
    EXPECT_EQ(count("adRevenue seekpix-mediation"), 7) << "every impression had revenue";
    // The whole list is compared, so an extra record fails the test too. The four interstitials
    // must add no purchase here, although AddInterstitialRevenue writes one for every three
    // amounts given to it.
    EXPECT_EQ(Names(Lines("appevents.jsonl")),
              (std::vector<std::string>{"activate activate_app", "appEvent game_ready", "appEvent level_two_complete",
                                        "appEvent level_ten_complete"}));
    EXPECT_EQ(Names(Lines("analytics.jsonl")),
              (std::vector<std::string>{"event login", "event tutorial_complete", "event level_up"}));
}

}  // namespace
}  // namespace adstest
