// Every interstitial request ends in exactly one Ad_OnADPlayComplete for its placement, whichever road it
// takes through the pre-interstitial popup, the ad proxy and the interstitial controller, and an
// interstitial changes no counter.
#include <gtest/gtest.h>

#include "AdsTestEnvironment.h"
#include "ads/ADDataStore.h"
#include "ads/LoadInterADMediator.h"
#include "ads/formats/InterstitialADController.h"
#include "core/events/EventCenter.h"
#include "core/events/EventSignatureAudit.h"
#include "platform/engine/Application.h"
#include "platform/engine/NamedTargets.h"
#include "platform/mvc/Facade.h"
#include "platform/services/ads/AdMediationService.h"

namespace adstest {
namespace {

using namespace seekpix;
using plat::services::AdMediationService;

constexpr ADPlacement P = ADPlacement::InterAD_Next;
const AdEvents::Pair Done{P, static_cast<int>(P)};

class InterstitialFlowTest : public AdsTest {
protected:
    void Request(ADPlacement placement = P) {
        EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, placement);
    }
    bool PopupOpen() const { return plat::mvc::Facade::GetInstance().HasMediator(LoadInterADMediator::NAME); }
    bool AdOnScreen() const { return AdMediationService::Instance().CurrentOverlay() != nullptr; }
    // Waits out the close time and taps the close button, as a player does.
    void CloseTheAd() {
        Advance(3.05);
        // Found by name, as a script's tap-ui finds it.
        const auto close = plat::engine::NamedTargets::Find({"AdOverlay", "close"});
        ASSERT_TRUE(close) << "the close button shows after 3 s";
        Tap(close->center.x, close->center.y);
        Frames(2);
    }
    std::vector<ADData> Counters() const {
        std::vector<ADData> all;
        for (const auto& [id, data] : ADDataStore::ById) all.push_back(*data);
        return all;
    }
};

TEST_F(InterstitialFlowTest, AReadyAdShowsAtOnceAndItsCloseCompletesTheRequestOnceWithoutCounting) {
    EventCenter::ClearSignatureMismatches();
    StartAds();
    RegisterAdModule();
    Advance(0.5);  // the first load has ended
    const auto before = Counters();
    Request();
    EXPECT_TRUE(AdOnScreen());
    Advance(0.55);
    EXPECT_FALSE(PopupOpen()) << "the popup leaves after 0.5 s";
    EXPECT_TRUE(events.completions.empty()) << "the feature waits for the ad";
    CloseTheAd();
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    EXPECT_TRUE(events.watchRequests.empty());
    EXPECT_EQ(Counters(), before) << "interstitials are not counted";
    Advance(6);
    EXPECT_EQ(events.completions.size(), 1u);
    // The controller's success notice, sent with the placement, is the one broadcast no listener hears on
    // purpose; nothing else missed its listeners.
    ASSERT_EQ(EventCenter::SignatureMismatches().size(), 1u);
    EXPECT_EQ(EventCenter::SignatureMismatches()[0].id, EventId::AD_ADShowResultSucess);
    EXPECT_TRUE(EventSignatureAudit::Unexpected().empty());
}

TEST_F(InterstitialFlowTest, ALoadWithinTheTimeOutAsksForTheShowOnceAndTheCloseCompletes) {
    auto settings = NetworkSettings();
    settings.LatencySeconds = 2;
    Configure(settings);
    StartAds();  // the service answers at 2 s and the first load starts; it ends at 4 s
    RegisterAdModule();
    Request();
    EXPECT_FALSE(AdOnScreen());
    Advance(2.1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(events.watchRequests, std::vector<AdEvents::Pair>{Done});
    EXPECT_TRUE(events.completions.empty());
    EXPECT_TRUE(AdOnScreen());
    CloseTheAd();
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
}

TEST_F(InterstitialFlowTest, WhenNothingLoadsThePopupCompletesTheRequestAtFiveSeconds) {
    auto settings = NetworkSettings();
    settings.FillProbability = 0;
    Configure(settings);
    StartAds();
    RegisterAdModule();
    Request();
    Advance(4.9);
    EXPECT_TRUE(events.completions.empty());
    EXPECT_TRUE(PopupOpen());
    Advance(0.2);
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    EXPECT_FALSE(PopupOpen());
    Advance(70);
    EXPECT_EQ(events.completions.size(), 1u) << "later loads and retries send nothing for the request";
}

// The roads on which the Part's flow would leave the feature waiting: each ends in one completion.
TEST_F(InterstitialFlowTest, EveryFailureOfTheAdStillCompletesTheRequestExactlyOnce) {
    struct Case {
        const char* name;
        void (*arrange)(plat::services::TestAdNetworkSettings&);
        bool offline;
        bool withoutRow;
        std::size_t showsAskedFor;  // by the popup, after a load within its time-out
    };
    // The service answers after the latency and its first load takes as long again; the popup opens just
    // after the service has answered, so it waits for that load.
    const Case cases[] = {
        {"no network", [](auto& s) { s.LatencySeconds = 1; }, true, false, 1},
        {"the service failed to start", [](auto& s) { s.FailStart = true; }, false, false, 0},
        {"the show fails", [](auto& s) { s.FailShow = true; }, false, false, 1},
        {"the placement has no table row", [](auto& s) { s.LatencySeconds = 1; }, false, true, 1},
        {"the load ends after the time-out", [](auto& s) { s.LatencySeconds = 6; }, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto settings = NetworkSettings();
        c.arrange(settings);
        Configure(settings);
        if (c.withoutRow) ADConfig::Instance().Rows.clear();
        StartAds();
        RegisterAdModule();
        if (c.offline)
            plat::engine::Application::SetInternetReachabilityOverride(plat::engine::NetworkReachability::NotReachable);
        Request();
        Advance(12);
        EXPECT_FALSE(AdOnScreen());
        EXPECT_EQ(events.watchRequests.size(), c.showsAskedFor);
        EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
        EXPECT_FALSE(PopupOpen());
    }
}

TEST_F(InterstitialFlowTest, NoAdReadyWhenTheShowIsAskedForCompletesTheRequestAtOnce) {
    auto& interstitial = InterstitialADController::Instance();
    interstitial.BeginRequest(static_cast<int>(P));
    interstitial.Show();
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    interstitial.Show();
    interstitial.CompleteRequest();
    EXPECT_EQ(events.completions.size(), 1u);
}

TEST_F(InterstitialFlowTest, ALoadNoticeWhileTheReadyAdShowsAsksForNoSecondShow) {
    StartAds();
    RegisterAdModule();
    Advance(0.5);
    Request();
    EventCenter::Broadcast<ADPlacement>(EventId::AD_OnADsLoadComplete, ADPlacement::InterAD_retry);
    Advance(0.6);
    EXPECT_TRUE(events.watchRequests.empty());
    CloseTheAd();
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    EXPECT_EQ(AdMediationService::Instance().ShowCount(), 1u);
}

TEST_F(InterstitialFlowTest, ASecondRequestWhileThePopupIsOpenFirstAnswersTheFirst) {
    auto settings = NetworkSettings();
    settings.FillProbability = 0;
    Configure(settings);
    StartAds();
    RegisterAdModule();
    Request(ADPlacement::InterAD_Next);
    Advance(1);
    Request(ADPlacement::InterAD_retry);
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    Advance(4.5);
    EXPECT_EQ(events.completions.size(), 1u) << "the first request's time-out went with it";
    Advance(0.6);
    const AdEvents::Pair retry{ADPlacement::InterAD_retry, static_cast<int>(ADPlacement::InterAD_retry)};
    EXPECT_EQ(events.completions, (std::vector<AdEvents::Pair>{Done, retry}));
}

TEST_F(InterstitialFlowTest, ATapAroundThePopupReachesTheMaskAndTheFeatureGoesOnWithoutAnAd) {
    auto settings = NetworkSettings();
    settings.LatencySeconds = 4;
    Configure(settings);
    StartAds();  // the first load ends 4 s after this
    RegisterAdModule();
    Request();
    Frames(2);
    const auto body = plat::engine::NamedTargets::Find({"LoadInterADPanel", "body"});
    ASSERT_TRUE(body);
    Tap(body->center.x, body->center.y);  // on the popup's body: nothing
    Frames(2);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(events.completions.empty());
    Tap(100, 300);  // outside the body, on the mask
    Frames(2);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(events.completions, std::vector<AdEvents::Pair>{Done});
    Advance(6);
    EXPECT_TRUE(events.watchRequests.empty()) << "the load that ends later asks for nothing";
    EXPECT_EQ(events.completions.size(), 1u);
}

}  // namespace
}  // namespace adstest
