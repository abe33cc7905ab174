/*
 * Turns the game's milestones and revenues into calls on the app events service. Milestones go out
 * as named events without a value, and amounts go out as purchases with a currency and one
 * parameter.
 */
#include "ads/analytics/AppEventsReporter.h"

#include "ads/analytics/AttributionManager.h"
#include "platform/services/analytics/AppEventsService.h"

namespace seekpix {
namespace {

plat::services::AppEventsService& Service() { return plat::services::AppEventsService::Instance(); }

}  // namespace

void AppEventsReporter::LogReady() { Service().LogAppEvent(ReadyEvent, std::nullopt, nullptr); }

void AppEventsReporter::LogLevelTwo() { Service().LogAppEvent(LevelTwoEvent, std::nullopt, nullptr); }

void AppEventsReporter::LogLevelTen() {
    // The level goes along as a parameter with the fixed number 10, so the caller must call this
    // at that level.
    Service().LogAppEvent(LevelTenEvent, std::nullopt, {{AttributionManager::LevelKey, 10}});
}

void AppEventsReporter::LogInterstitialPurchase(float amount) {
    // Interstitial and rewarded revenue share the currency and the parameter key; only the format
    // value tells them apart.
    Service().LogPurchase(amount, AdRevenueCurrency, {{AttributionManager::TypeKey, InterFormat}});
}

void AppEventsReporter::LogRewardPurchase(float amount) {
    Service().LogPurchase(amount, AdRevenueCurrency, {{AttributionManager::TypeKey, RewardFormat}});
}

void AppEventsReporter::LogPurchase(float amount, const std::string& value) {
    // Uses its own currency constant and parameter key, apart from the ad revenue above.
    Service().LogPurchase(amount, PurchaseCurrency, {{PurchaseValueKey, value}});
}

}  // namespace seekpix
