#pragma once
// Sends app events and purchase-style revenue events to the app-events service. Stateless; main thread.
#include <string>

namespace seekpix {

class AppEventsReporter {
public:
    // Format names; also the type texts of the attribution events.
    static constexpr const char* InterFormat = "zelby.ads.inter";
    static constexpr const char* OpenFormat = "zelby.ads.open";
    static constexpr const char* RewardFormat = "zelby.ads.reward";
    static constexpr const char* BannerFormat = "zelby.ads.banner";
    static constexpr const char* NativeFormat = "zelby.ads.native";

    static constexpr const char* ReadyEvent = "game_ready";
    static constexpr const char* LevelTwoEvent = "level_two_complete";
    static constexpr const char* LevelTenEvent = "level_ten_complete";
    // The currency of ad revenue; the ad-revenue records to the attribution service use it too.
    static constexpr const char* AdRevenueCurrency = "USD";
    static constexpr const char* PurchaseCurrency = "EUR";
    static constexpr const char* PurchaseValueKey = "purchase_value";

    static void LogReady();
    static void LogLevelTwo();
    static void LogLevelTen();
    static void LogInterstitialPurchase(float amount);
    static void LogRewardPurchase(float amount);
    static void LogPurchase(float amount, const std::string& value);
};

}  // namespace seekpix
