// The local test ad network: start-up, loads after the latency with their fill and injected failures, when
// an ad is ready, the full-screen ads that take every pointer event, the reward after its countdown, and
// revenue values that a seed repeats.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/overlay/OverlayLayer.h"
#include "platform/engine/Random.h"
#include "platform/services/ads/AdDictionary.h"

namespace servicestest {
namespace {

using namespace plat::services;

constexpr const char* App = "app-1";
constexpr const char* Inter = "inter-1";
constexpr const char* Reward = "reward-1";

// Keeps the callbacks as text in the order they came, so one comparison checks which were called,
// how often, in what order and with which code.
struct Heard {
    std::vector<std::string> calls;  // "loaded", "loadFailed 204", ...
    std::vector<AdDictionary> impressions;
};

class TestAdNetworkTest : public ServicesTest {
protected:
    void SetUp() override {
        // Has to come first: the base set-up resets the ad service without these settings and
        // would throw them away.
        ServicesTest::SetUp();
        settings.AppId = App;
        settings.Units = {{AdFormat::Interstitial, Inter}, {AdFormat::Rewarded, Reward}};
        AdMediationService::Reset(settings);
        // Listens after the reset, because the callbacks belong to the service as it is now; tests
        // that reset it again also listen again.
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) Listen(f);
    }
    void Listen(AdFormat format) {
        auto& c = Service().Callbacks(format);
        c.OnLoaded = [this](const std::string&, const AdDictionary&) { heard.calls.push_back("loaded"); };
        c.OnLoadFailed = [this](const std::string&, const AdDictionary& i) {
            // An info without a code gives an empty string, which then shows as a mismatch in the
            // expected text.
            heard.calls.push_back("loadFailed " + i.value(AdDictionaryKeys::ErrorCode, std::string()));
        };
        c.OnOneLayerLoadFailed = [this](const std::string&, const AdDictionary&, const AdDictionary&) {
            heard.calls.push_back("layerFailed");
        };
        c.OnImpression = [this](const std::string&, const AdDictionary& i) { heard.impressions.push_back(i); };
        c.OnShowFailed = [this](const std::string&, const AdDictionary&, const AdDictionary& e) {
            heard.calls.push_back("showFailed " + e.value(AdDictionaryKeys::ErrorCode, std::string()));
        };
        c.OnClicked = [this](const std::string&, const AdDictionary&) { heard.calls.push_back("clicked"); };
        c.OnClosed = [this](const std::string&, const AdDictionary&) { heard.calls.push_back("closed"); };
        c.OnReward = [this](const std::string&, const AdDictionary&) { heard.calls.push_back("reward"); };
    }
    static AdMediationService& Service() { return AdMediationService::Instance(); }
    void Start() {
        Service().Initialize(App);
        // A little more than the latency, so the frame that delivers the answer has surely run.
        backend->Advance(settings.LatencySeconds + 0.02);
    }
    void TapAt(plat::engine::Rect r) { backend->Tap({r.x + r.width / 2, r.y + r.height / 2}); }

    TestAdNetworkSettings settings;
    Heard heard;
};

TEST_F(TestAdNetworkTest, StartsOnlyForItsOwnAppAndAnswersAfterTheLatency) {
    std::vector<bool> outcomes;
    Service().AddInitFinishedHandler([&](bool ok) { outcomes.push_back(ok); });
    Service().Initialize("someone-else");
    // The service was asked to start for a foreign app id and never runs, so this load fails with
    // 1001 even though the unit itself is known.
    Service().LoadInterstitial(Inter, {});
    backend->Advance(0.35);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(heard.calls, std::vector<std::string>{"loadFailed 1001"}) << "no loads before the service runs";

    outcomes.clear();
    Service().Initialize(App);
    // A quarter of a second is still within the latency; the 0.1 below brings the total to 0.35,
    // which is past it.
    backend->Advance(0.25);
    EXPECT_TRUE(outcomes.empty());
    backend->Advance(0.1);
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    auto failing = settings;
    failing.FailStart = true;
    AdMediationService::Reset(failing);
    outcomes.clear();
    // The reset leaves a service without the earlier handler, so it is added once more before the
    // start.
    AdMediationService::Instance().AddInitFinishedHandler([&](bool ok) { outcomes.push_back(ok); });
    AdMediationService::Instance().Initialize(App);
    backend->Advance(0.35);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(TestAdNetworkTest, LoadsFillAfterTheLatencyOrFailAsTheSettingsSay) {
    struct Case {
        double fill;
        bool failLoad;
        const char* unit;
        std::vector<std::string> heard;
        bool ready;
    };
    // No fill gives 204 and an injected failure 500, even with a fill of 1.0; both report the
    // failed layer first. A unit that is not in the settings gives 1002 and no layer report.
    const Case cases[] = {
        {1.0, false, Inter, {"loaded"}, true},
        {0.0, false, Inter, {"layerFailed", "loadFailed 204"}, false},
        {1.0, true, Inter, {"layerFailed", "loadFailed 500"}, false},
        {1.0, false, "nobody's unit", {"loadFailed 1002"}, false},
    };
    for (const Case& c : cases) {
        auto s = settings;
        s.FillProbability = c.fill;
        s.FailLoad = c.failLoad;
        // Each case gets a service of its own with its own copy of the settings, so nothing loaded
        // in one case is ready in the next.
        AdMediationService::Reset(s);
        Listen(AdFormat::Interstitial);
        heard = {};
        Start();
        Service().LoadInterstitial(c.unit, {});
        // Only a known unit is held to the latency here. The unknown one gets just the 0.1 below,
        // so its failure has to arrive sooner.
        if (std::string(c.unit) == Inter) {
            Service().LoadInterstitial(c.unit, {});  // a second load while one runs adds nothing
            backend->Advance(0.25);
            EXPECT_TRUE(heard.calls.empty()) << "answers come after the latency";
        }
        backend->Advance(0.1);
        EXPECT_EQ(heard.calls, c.heard) << c.unit << " fill " << c.fill;
        EXPECT_EQ(Service().IsReady(AdFormat::Interstitial, c.unit), c.ready);
    }
}

TEST_F(TestAdNetworkTest, AnInterstitialTakesEveryTapUntilItIsClosedAfterThreeSeconds) {
    Start();
    Service().LoadInterstitial(Inter, {});
    backend->Advance(0.35);
    // Forgets the loaded call, so the lists below hold only what the show brings about.
    heard = {};
    Service().Show(AdFormat::Interstitial, Inter, "game");
    EXPECT_FALSE(Service().IsReady(AdFormat::Interstitial, Inter)) << "not ready from the moment its show starts";
    // The first show has already used up the ad, so this one fails with 1003 and adds no second
    // impression.
    Service().Show(AdFormat::Interstitial, Inter, "game");
    backend->StepFrame();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"showFailed 1003"});
    ASSERT_EQ(heard.impressions.size(), 1u);

    bool gameSawAPress = false;
    // Reads the input inside a frame, as game code would, and so notices any press or scroll the
    // ad lets through.
    const int hook = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::TaskContinuations, [&] {
        gameSawAPress = gameSawAPress || plat::engine::Input::GetMouseButtonDown(0) ||
                        plat::engine::Input::mouseScrollDelta().y != 0;
    });
    plat::engine::Input::QueueScroll({0, 2});
    TapAt(AdOverlay::CloseRect);  // too early: no close button yet
    // A tap on the picture counts as a click and leaves the ad open.
    TapAt(AdOverlay::PictureRect);
    backend->Advance(3.0);
    TapAt(AdOverlay::CloseRect);
    backend->StepFrame();
    EXPECT_FALSE(gameSawAPress) << "nothing under the ad is tapped";
    // The counter-check: the same hook does see this press, so its silence before was the ad's
    // doing and not a hook that never ran.
    backend->Tap({540, 960});
    // Removed before the flag it refers to goes out of scope.
    plat::engine::Engine::RemoveFrameHook(hook);
    EXPECT_TRUE(gameSawAPress) << "once the ad is closed, taps reach the game again";
    // The early tap on the close area left no entry of its own, neither a click nor a close.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"showFailed 1003", "clicked", "closed"}));
    EXPECT_FALSE(plat::engine::OverlayLayer::IsShowing());
    EXPECT_FALSE(Service().IsReady(AdFormat::Interstitial, Inter)) << "not ready again before the next load";
}

TEST_F(TestAdNetworkTest, ARewardedAdRewardsAfterItsCountdownAndOnlyThenCanBeClosed) {
    Start();
    Service().LoadRewarded(Reward, {});
    backend->Advance(0.35);
    heard = {};
    Service().Show(AdFormat::Rewarded, Reward, "game");
    // Just short of the countdown; with the 0.15 below it comes to 5.05 seconds, and by then the
    // reward has been given.
    backend->Advance(4.9);
    EXPECT_FALSE(plat::engine::OverlayLayer::FindTarget(AdOverlay::CloseTarget));
    TapAt(AdOverlay::CloseRect);
    EXPECT_TRUE(heard.calls.empty());
    backend->Advance(0.15);
    // The reward comes from the time alone, before the ad is closed and without a tap.
    EXPECT_EQ(heard.calls, std::vector<std::string>{"reward"});
    TapAt(AdOverlay::CloseRect);
    backend->StepFrame();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(TestAdNetworkTest, ImpressionRevenuesComeFromTheSeededEngineSourceWithinTheRange) {
    const auto revenues = [&](std::uint64_t seed) {
        // Seeded before the service is reset and started, so that every random draw of the run
        // follows from the seed.
        plat::engine::Random::Seed(seed);
        AdMediationService::Reset(settings);
        Listen(AdFormat::Interstitial);
        heard = {};
        Start();
        std::vector<std::string> values;
        for (int i = 0; i < 3; ++i) {
            // Loaded again in each round, since a shown ad is used up.
            Service().LoadInterstitial(Inter, {});
            backend->Advance(0.35);
            Service().Show(AdFormat::Interstitial, Inter, "game");
            // Slightly more than the three seconds an interstitial stays without its close button,
            // so the tap that follows does close it and the next show can start.
            backend->Advance(3.05);
            TapAt(AdOverlay::CloseRect);
            backend->StepFrame();
        }
        for (const auto& i : heard.impressions) values.push_back(i.at(AdDictionaryKeys::Revenue).get<std::string>());
        return values;
    };
    const auto first = revenues(42);
    // Checked first, because two empty lists would be equal and the range check would have nothing
    // to look at.
    ASSERT_EQ(first.size(), 3u);
    // The revenues are compared as text, so the repeated run has to match to the last digit.
    EXPECT_EQ(revenues(42), first);
    EXPECT_NE(revenues(43), first);
    for (const auto& v : first) {
        EXPECT_GE(std::stod(v), settings.MinEcpm);
        EXPECT_LE(std::stod(v), settings.MaxEcpm);
    }
}

}  // namespace
}  // namespace servicestest
