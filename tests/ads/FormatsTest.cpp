// The controllers that stand ready without being started, the load retries' delays, the native-ad panel's
// click areas and the platform bridge's calls.
#include <gtest/gtest.h>

#include <cmath>

#include "AdsTestEnvironment.h"
#include "ads/formats/ADRetry.h"
#include "ads/formats/AndroidBridge.h"
#include "ads/formats/BannerADController.h"
#include "ads/formats/InterstitialADController.h"
#include "ads/formats/NativeADController.h"
#include "ads/native/NativeADPanel.h"
#include "core/events/EventCenter.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Transform.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/services/bridge/PlatformBridge.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIObjectFactory.h"

namespace adstest {
namespace {

using namespace seekpix;
using plat::services::AdMediationService;

class FormatsTest : public AdsTest {
protected:
    // The whole seconds between the loads of a unit of the format that never fills, from its first load on.
    std::vector<int> LoadGaps(plat::services::AdFormat format, int loads, void (*start)()) {
        // With no fill and no latency a load fails at once, so the time between two loads is the
        // retry delay alone.
        auto settings = NetworkSettings();
        settings.FillProbability = 0;
        settings.LatencySeconds = 0;
        Configure(settings);
        StartAds();
        // A plain function pointer, so only lambdas without captures fit. Interstitials pass an
        // empty one, because StartAds already begins their loading.
        start();
        std::vector<int> gaps;
        auto& service = AdMediationService::Instance();
        // Read after the first load has begun. That load is not taken for a gap, and the first
        // entry is the wait before the first retry.
        std::uint32_t seen = service.LoadCount(format);
        double since = 0;
        // A load is noticed up to a step or so late, and rounding to whole seconds removes that:
        // 2.05 s counts as 2.
        constexpr double Step = 0.05;
        // The limit holds for each gap, since the time goes back to 0 at every load. A unit that
        // stops retrying ends the loop with a short list instead of hanging the test.
        while (static_cast<int>(gaps.size()) < loads && since < 600) {
            Advance(Step);
            since += Step;
            if (service.LoadCount(format) != seen) {
                seen = service.LoadCount(format);
                gaps.push_back(static_cast<int>(std::lround(since)));
                since = 0;
            }
        }
        return gaps;
    }
};

TEST_F(FormatsTest, RetriesWaitLongerAfterEachFailureUpToTheirCaps) {
    // The delay is 2 to the power of the failures in a row. Interstitials stop growing at the
    // sixth, 64 s, and banners at the fourth, 16 s.
    EXPECT_EQ(LoadGaps(plat::services::AdFormat::Interstitial, 8, [] {}),
              (std::vector<int>{2, 4, 8, 16, 32, 64, 64, 64}));
    // The banner's cap is checked on the formula itself, with failures counted from 1.
    for (int failures = 1; failures <= 6; ++failures)
        EXPECT_DOUBLE_EQ(ADRetry::DelaySeconds(failures, BannerADController::RetryMaxExponent),
                         std::vector<double>({2, 4, 8, 16, 16, 16})[static_cast<std::size_t>(failures - 1)]);
}

TEST_F(FormatsTest, ASuccessfulLoadStartsTheDelaysAgain) {
    auto settings = NetworkSettings();
    settings.FillProbability = 0;
    Configure(settings);
    StartAds();  // the first interstitial load fails; the second comes 2 s later
    // Loads begin at about 0, 2 and 6 s, so three have failed by 8 s. The next one is due 8 s
    // after the third failure, at about 14 s.
    Advance(8);
    EXPECT_EQ(InterstitialADController::Instance().RetryCount, 3);
    settings.FillProbability = 1;
    // Changed while a retry is waiting. The 10 s that follow reach to about 18 s, past that retry,
    // which now fills, sets the count back to 0 and leaves no timer behind.
    AdMediationService::Instance().Configure(settings);
    Advance(10);
    EXPECT_EQ(InterstitialADController::Instance().RetryCount, 0);
    EXPECT_EQ(InterstitialADController::Instance().TimerId, 0);
}

TEST_F(FormatsTest, TheBannerAndNativeControllersLoadAndRetryWhenStarted) {
    // StartAds leaves banners and native ads alone, so each run has to start its own controller.
    EXPECT_EQ(LoadGaps(plat::services::AdFormat::Banner, 4, [] {
                  BannerADController::Instance().Init();
                  BannerADController::Instance().Load(static_cast<int>(ADPlacement::BannerAD));
              }),
              (std::vector<int>{2, 4, 8, 16}));
    // The second measurement needs a new environment, because LoadGaps configures and starts the
    // ads again. The listener is added only after this, so that the reset cannot drop it.
    TearDown();
    SetUp();
    struct Notices {
        std::vector<bool> loads;
        void On(bool loaded) { loads.push_back(loaded); }
    } notices;
    EventCenter::AddListener(EventId::AD_NativeADLoadBack, &notices, &Notices::On);
    // Native ads wait a fixed 10 s after every failure, with no growth.
    EXPECT_EQ(LoadGaps(plat::services::AdFormat::Native, 3, [] { NativeADController::Instance().Init(); }), (std::vector<int>{10, 10, 10}));
    // Every failed load sends a notice with false. The number is a lower bound, because the
    // measuring stops as soon as the last load begins.
    EXPECT_GE(notices.loads.size(), 3u);
    EXPECT_FALSE(notices.loads.front());
    EventCenter::RemoveListener(EventId::AD_NativeADLoadBack, &notices, &Notices::On);
}

// Counts the calls of the protected hook, the only sign from outside that a load notice has
// reached the panel.
class CountingPanel : public NativeADPanel {
public:
    using NativeADPanel::NativeADPanel;
    int refreshes = 0;

protected:
    void OnRefresh() override { ++refreshes; }
};

TEST_F(FormatsTest, TheNativePanelGivesEachPartAColliderHangingFromItsCorner) {
    auto layout = plat::toolkit::CastObject<plat::toolkit::GComponent>(
        plat::toolkit::UIObjectFactory::CreateObject("Panel_Common", "NativeAdBoxLayout"));
    ASSERT_TRUE(layout);
    // A position away from the origin makes local and root coordinates differ, so a collider
    // placed by local ones would fail the corner check.
    layout->SetXY(40, 1200);
    // Attached before Init, because the colliders are placed by root coordinates.
    plat::toolkit::GRoot::inst().AddChild(layout);
    CountingPanel panel(ADPlacement::NativeAD_Language, false);
    panel.Init(layout, "native");
    ASSERT_EQ(panel.ClickAreas().size(), 7u);
    const auto& media = *panel.ClickAreas().front();
    const auto* box = media.GetComponent<plat::engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size.x, panel.MediaBox->width());
    EXPECT_EQ(box->size.y, panel.MediaBox->height());
    // The toolkit's y grows downwards and the engine's upwards. The object sits on the box's top
    // left corner and the collider's centre is moved by half the size: a box of 300 by 200 gets
    // the offset (150, -100).
    EXPECT_EQ(box->offset.x, panel.MediaBox->width() * 0.5f);
    EXPECT_EQ(box->offset.y, -panel.MediaBox->height() * 0.5f);
    const auto corner = panel.MediaBox->LocalToRoot({0, 0});
    EXPECT_EQ(media.transform().position().x, corner.x);
    // The sign is turned for the same reason as in the offset.
    EXPECT_EQ(media.transform().position().y, -corner.y);
    EXPECT_TRUE(panel.MediaLoader);
    EXPECT_EQ(panel.StateController->selectedIndex(), 1);
    EXPECT_FALSE(panel.IconLoader->visible());

    // A failed load changes nothing, and only a notice with true refreshes. Dispose ends the
    // listening and empties the click areas, so the last notice leaves the count at 1.
    EventCenter::Broadcast<bool>(EventId::AD_NativeADLoadBack, false);
    EXPECT_EQ(panel.refreshes, 0);
    EventCenter::Broadcast<bool>(EventId::AD_NativeADLoadBack, true);
    EXPECT_EQ(panel.refreshes, 1);
    panel.Dispose();
    EventCenter::Broadcast<bool>(EventId::AD_NativeADLoadBack, true);
    EXPECT_EQ(panel.refreshes, 1);
    EXPECT_TRUE(panel.ClickAreas().empty());

    // This layout has no media box. Init must accept that, leave both media members null and make
    // one click area fewer, 6 instead of 7.
    auto plain = plat::toolkit::CastObject<plat::toolkit::GComponent>(
        plat::toolkit::UIObjectFactory::CreateObject("Panel_Common", "NativeAdPlainLayout"));
    NativeADPanel withoutMediaBox(ADPlacement::NativeAD_Ready, false);
    withoutMediaBox.Init(plain, "plain");
    EXPECT_FALSE(withoutMediaBox.MediaBox);
    EXPECT_FALSE(withoutMediaBox.MediaLoader);
    EXPECT_EQ(withoutMediaBox.ClickAreas().size(), 6u);
    withoutMediaBox.Dispose();
}

TEST_F(FormatsTest, TheBridgeStartsTheAppsAdManagerWithMillisecondsAndFillsMapsWithTheCounters) {
    AndroidBridge::Instance().CallStaticWithMillis(3);
    const auto& calls = plat::services::PlatformBridge::Calls();
    // One start makes two bridge calls: the first names the ad manager's class, the second calls
    // the start method with the delay.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].ClassName, AndroidBridge::AdManagerClass);
    EXPECT_EQ(calls[1].Method, AndroidBridge::StartMethod);
    ASSERT_EQ(calls[1].Arguments.size(), 1u);
    // The argument must be held as a 64-bit integer, since std::get throws for any other type in
    // the variant. 3 s become 3000 ms.
    EXPECT_EQ(std::get<std::int64_t>(calls[1].Arguments[0]), 3000);

    MainUserState::LevelCounter = 12;
    MainUserState::StatCount1 = 4;
    std::map<std::string, std::string> map;
    AndroidBridge::Instance().FillCustomMap(map);
    // All counters go in as text, and one that was never set is written as "0" rather than left
    // out.
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"level", "12"}, {"stat_count_1", "4"}, {"stat_count_2", "0"}}));
    // A null map stays null and is not turned into an empty platform map.
    EXPECT_EQ(AndroidBridge::ToPlatformMap(nullptr), nullptr);
    EXPECT_EQ(AndroidBridge::ToPlatformMap(&map)->Entries(), map);
}

}  // namespace
}  // namespace adstest
