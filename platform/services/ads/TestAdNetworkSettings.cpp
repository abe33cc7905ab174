/*
 * Turns the service settings into the test network's behaviour, bringing numbers into usable
 * ranges on the way, and maps a unit id back to its ad format. From starts with a
 * default-constructed object and passes its values as fallbacks, so the defaults live in the
 * struct alone.
 */
#include "platform/services/ads/TestAdNetworkSettings.h"

#include <algorithm>

#include "platform/services/ServiceSettings.h"

namespace plat::services {

TestAdNetworkSettings TestAdNetworkSettings::From(const nlohmann::json& settings) {
    TestAdNetworkSettings s;
    const auto& mediation = ServiceSettings::Section(settings, MediationSection);
    s.AppId = ServiceSettings::String(mediation, "appId");
    const auto& units = ServiceSettings::Section(mediation, "units");
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Native, AdFormat::Rewarded}) {
        const std::string unit = ServiceSettings::String(units, AdFormatName(format));
        // A format without a unit gets no entry in Units, so FormatOfUnit cannot match it.
        if (!unit.empty()) s.Units[format] = unit;
    }
    const auto& network = ServiceSettings::Section(settings, NetworkSection);
    s.LatencySeconds = std::max(0.0, ServiceSettings::Number(network, "latencySeconds", s.LatencySeconds));
    // Kept a valid probability: 1.5 becomes 1 and -0.2 becomes 0.
    s.FillProbability = std::clamp(ServiceSettings::Number(network, "fillProbability", s.FillProbability), 0.0, 1.0);
    s.FailLoad = ServiceSettings::Bool(network, "failLoad", s.FailLoad);
    s.FailShow = ServiceSettings::Bool(network, "failShow", s.FailShow);
    s.FailStart = ServiceSettings::Bool(network, "failStart", s.FailStart);
    s.InterstitialCloseAfterSeconds =
        std::max(0.0, ServiceSettings::Number(network, "interstitialCloseAfterSeconds", s.InterstitialCloseAfterSeconds));
    s.RewardSeconds = std::max(0.0, ServiceSettings::Number(network, "rewardSeconds", s.RewardSeconds));
    s.MinEcpm = std::max(0.0, ServiceSettings::Number(network, "minEcpm", s.MinEcpm));
    // Needs MinEcpm to be set first, because it is the lower bound here. A minimum of 20 with a
    // maximum of 15 gives 20 for both, so the range is never reversed.
    s.MaxEcpm = std::max(s.MinEcpm, ServiceSettings::Number(network, "maxEcpm", s.MaxEcpm));
    s.Currency = ServiceSettings::String(network, "currency", s.Currency);
    return s;
}

bool TestAdNetworkSettings::FormatOfUnit(const std::string& unitId, AdFormat& format) const {
    if (unitId.empty()) return false;
    // Searches by value and stops at the first match, in the map's format order; format is left
    // untouched when nothing matches.
    for (const auto& [f, unit] : Units) {
        if (unit == unitId) {
            format = f;
            return true;
        }
    }
    return false;
}

}  // namespace plat::services
