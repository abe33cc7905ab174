#pragma once
// How the local test ad network behaves, and the app and ad units it serves. Read from the service settings
// (ServiceSettings): the "adMediation" section gives the app id and the unit of each format (the same values
// the game asks with), the "testAdNetwork" section the behaviour. Tests set them directly.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/ads/AdFormat.h"

namespace plat::services {

struct TestAdNetworkSettings {
    static constexpr const char* MediationSection = "adMediation";
    static constexpr const char* NetworkSection = "testAdNetwork";

    // Seconds from a load (or the start-up) to its answer.
    double LatencySeconds = 0.3;
    // The chance that a load gets an ad.
    double FillProbability = 1.0;
    // Failure injection: every load, show or start-up fails.
    bool FailLoad = false;
    bool FailShow = false;
    bool FailStart = false;
    // An interstitial can be closed this long after it appeared; a rewarded ad rewards after RewardSeconds
    // and can be closed then.
    double InterstitialCloseAfterSeconds = 3;
    double RewardSeconds = 5;
    // Revenue per thousand impressions, drawn uniformly from this range for each impression.
    double MinEcpm = 0.5;
    double MaxEcpm = 15;
    std::string Currency = "USD";

    // The app the network serves and its units by format. Secrets: never logged.
    std::string AppId;
    std::map<AdFormat, std::string> Units;

    static TestAdNetworkSettings From(const nlohmann::json& settings);
    // The format whose unit this is; false when the network serves no such unit.
    bool FormatOfUnit(const std::string& unitId, AdFormat& format) const;
};

}  // namespace plat::services
