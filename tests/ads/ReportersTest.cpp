// What the reporters send: the common attributes, the revenue event's key, a rewarded claim; how callback
// dictionaries are read; which impressions report revenue to the attribution service.
#include <gtest/gtest.h>

#include "AdsTestEnvironment.h"
#include "ads/ADDataStore.h"
#include "ads/analytics/AnalyticsReporter.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADMediationManager.h"
#include "ads/formats/NativeADController.h"
#include "game/mainview/MainUserState.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AttributionService.h"

namespace adstest {
namespace {

using namespace seekpix;
using nlohmann::json;

// Calls the reporters directly, with no ads started, and reads back the lines they wrote.
class ReportersTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // StartAds is not called in these tests, so the attribution service is started here. The
        // base set-up runs first, and the level and cohort come after it so that it cannot
        // overwrite them.
        plat::services::AttributionService::Instance().Initialize();
        MainUserState::LevelCounter = 7;
        MainUserState::Cohort = "B";
    }
    static AttributionManager& Attribution() { return AttributionManager::Instance(); }
};

// Ten calls leave seven records. A display, a null map and an empty event name send nothing; the
// other seven calls write one line each, in order, which the indexes below rely on.
TEST_F(ReportersTest, EveryAttributionEventButTheStringsOneCarriesTheLevelAndCohort) {
    Attribution().SendEvent(AttributionManager::GameInit);
    Attribution().SendClaimRewardedAd(static_cast<int>(ADPlacement::RewardGold));
    Attribution().SendAdRevenue(ADType::Interstitial, 110001, "net", 0.0042);
    Attribution().SendAdLoadFail(ADType::Reward, 440002, "net", 204);
    Attribution().SendAdShowFail(ADType::Banner, 220001, "", 0);
    Attribution().SendAdClick(ADType::Native, 330001, "net");
    Attribution().SendAdDisplay(ADType::Reward, 440002, "net", 1.0);  // sends nothing
    const std::map<std::string, std::string> strings{{"k", "v"}};
    Attribution().SendEventFromStrings(&strings, "custom");
    Attribution().SendEventFromStrings(nullptr, "custom");
    Attribution().SendEventFromStrings(&strings, "");

    const auto lines = Lines("attribution.jsonl");
    // Stops the test on a wrong number of lines, since the checks below index up to 6.
    ASSERT_EQ(lines.size(), 7u);
    // The first six are built by the reporter and carry both common attributes. The seventh, sent
    // from strings, is checked on its own.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i]["params"]["level"], 7) << lines[i];
        EXPECT_EQ(lines[i]["params"]["cohort"], "B") << lines[i];
    }
    EXPECT_EQ(lines[1]["name"], "claim_rewarded_ad");
    // The placement goes out as its numeric id, which for RewardGold is 440003.
    EXPECT_EQ(lines[1]["params"]["placement"], 440003);
    EXPECT_EQ(lines[1]["params"]["ad_type"], "zelby.ads.reward");
    EXPECT_EQ(lines[2]["name"], "ad_revenue");
    EXPECT_EQ(lines[2]["params"]["ad_revenue"], 0.0042) << "the revenue's key is the event's name";
    EXPECT_EQ(lines[3]["params"]["error_code"], 204);
    // Compared as a whole, so a level or cohort added to the caller's own strings would fail here.
    EXPECT_EQ(lines[6]["params"], json::parse(R"({"k":"v"})"));
    // A type value without a name of its own gets the default name, so the function always has a
    // text to return for it.
    EXPECT_STREQ(AttributionManager::AdTypeName(static_cast<ADType>(9)), AttributionManager::DefaultTypeName);
}

TEST_F(ReportersTest, CallbackDictionariesReadAsTextsAndRevenuesPerImpression) {
    struct Case {
        json info;
        double revenue;
    };
    // The ecpm is the price of a thousand impressions, so it is divided by 1000: "1,234.5" loses
    // its comma and gives 1.2345. Spaces, a sign, an exponent and a plain number are accepted too.
    // The whole text has to be a number, so "1.2.3" gives 0 and not 1.2, as do a null value, a
    // missing key and a null dictionary.
    const Case cases[] = {
        {json{{"ecpm", "1,234.5"}}, 1.2345},
        {json{{"ecpm", " -2.5e3 "}}, -2.5},
        {json{{"ecpm", 1500}}, 1.5},
        {json{{"ecpm", "abc"}}, 0},
        {json{{"ecpm", "1.2.3"}}, 0},
        {json{{"ecpm", nullptr}}, 0},
        {json::object(), 0},
        {json(nullptr), 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ADCallbackUtil::ParseRevenue(c.info), c.revenue) << c.info;
    EXPECT_EQ(ADCallbackUtil::GetErrorCode(json{{"errorCode", "204"}}), 204);
    // Text that is no number reads as code 0, the same as a missing dictionary.
    EXPECT_EQ(ADCallbackUtil::GetErrorCode(json{{"errorCode", "x1"}}), 0);
    EXPECT_EQ(ADCallbackUtil::GetErrorCode(json(nullptr)), 0);
    EXPECT_EQ(ADCallbackUtil::GetSourceName(json::object()), "");
    // A value that is not a string is turned into its text instead of being refused.
    EXPECT_EQ(ADCallbackUtil::GetString(json{{"n", 3}}, "n"), "3");
}

// Seven impressions leave one record. "-3" does parse, to -0.003, but is not above zero, and the
// unreadable or missing values count as 0.
TEST_F(ReportersTest, OnlyImpressionsWithRevenueAboveZeroReachTheAttributionServiceAsRevenue) {
    auto& manager = ADMediationManager::Instance();
    manager.OnGlobalAdImpression(json{{"ecpm", "0"}});
    manager.OnGlobalAdImpression(json{{"ecpm", "-3"}});
    manager.OnGlobalAdImpression(json{{"ecpm", "abc"}});
    manager.OnGlobalAdImpression(json(nullptr));
    manager.OnGlobalAdImpression(json::object());
    manager.OnGlobalAdImpression(json{{"ecpm", "2500"}});
    // A native impression without revenue sends no revenue event; other formats send theirs.
    NativeADController::Instance().OnImpression("unit", json{{"ecpm", "0"}});
    const auto lines = Lines("attribution.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "adRevenue");
    // The event carries the revenue of one impression, 2500 / 1000, not the ecpm it was given.
    EXPECT_EQ(lines[0]["params"]["revenue"], 2.5);
    EXPECT_EQ(lines[0]["params"]["currency"], "USD");
}

TEST_F(ReportersTest, AnalyticsEventsWithParametersNeedSomeAndKeepTheirOrder) {
    plat::services::AnalyticsService::Instance().SetCollectionEnabled(true);
    // An empty parameter list drops the event, so "none" leaves no line and the first record is
    // "two". An event meant to have no parameters goes through LogEvent, as the login does.
    AnalyticsReporter::LogEventWithParams("none", {});
    AnalyticsReporter::LogEventWithParams("two", {{"b", "2"}, {"a", "1"}});
    AnalyticsReporter::LogEvent(AnalyticsReporter::Login);
    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The json type keeps its object keys sorted by name, so the dump shows a before b whatever
    // order they were passed in. The values stay strings.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"a":"1","b":"2"})");
    EXPECT_EQ(lines[1]["name"], "login");
}

TEST_F(ReportersTest, InterstitialRevenuesAreReportedAsOnePurchaseForEveryThree) {
    // The third amount sends the sum, 0.25 + 0.5 + 1.0 = 1.75, and empties the group. The fourth
    // opens the next one, so a count of 1 and a revenue of 2.0 stay waiting in the store.
    for (double revenue : {0.25, 0.5, 1.0, 2.0}) ADDataStore::AddInterstitialRevenue(revenue);
    // A reward is sent at once as a purchase of its own. It neither joins the waiting interstitial
    // sum nor changes its count.
    ADDataStore::ReportRewardRevenue(0.125);
    EXPECT_EQ(ADDataStore::InterCount, 1);
    EXPECT_DOUBLE_EQ(ADDataStore::InterRevenue, 2.0);
    const auto lines = Lines("appevents.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // These amounts are exact in binary, so plain equality works for them.
    EXPECT_EQ(lines[0]["params"]["_amount"], 1.75);
    EXPECT_EQ(lines[0]["params"]["ad_type"], "zelby.ads.inter");
    EXPECT_EQ(lines[1]["params"]["_amount"], 0.125);
    EXPECT_EQ(lines[1]["params"]["ad_type"], "zelby.ads.reward");
    EXPECT_EQ(lines[1]["params"]["_currency"], "USD");
}

}  // namespace
}  // namespace adstest
