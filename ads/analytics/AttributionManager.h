#pragma once
// Sends the game's named events, with attributes, to the attribution service. Every event but the strings
// variant carries the player's level counter and cohort label as common attributes. A scene singleton: it
// lives on its own object, across scene loads. Main thread only.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/ADType.h"
#include "core/singleton/SceneSingleton.h"

namespace seekpix {

// An event's attributes: a JSON object (its members keep their order), or null for none.
using AttributeMap = nlohmann::ordered_json;

class AttributionManager : public SceneSingleton<AttributionManager> {
public:
    // Event names.
    static constexpr const char* GameInit = "game_init";
    static constexpr const char* Login = "login";
    static constexpr const char* ClickNext = "click_next";
    static constexpr const char* ClaimRewardedAd = "claim_rewarded_ad";
    static constexpr const char* AdLoadFail = "ad_load_fail";
    static constexpr const char* AdDisplayFail = "ad_display_fail";
    static constexpr const char* AdDisplay = "ad_display";
    static constexpr const char* AdRevenue = "ad_revenue";
    static constexpr const char* AdClick = "ad_click";

    // Attribute keys. The level key is also the app-events level parameter, the type key the app-events
    // purchase type; the revenue attribute's key is the revenue event's name.
    static constexpr const char* LevelKey = "level";
    static constexpr const char* CohortKey = "cohort";
    static constexpr const char* TypeKey = "ad_type";
    static constexpr const char* PlacementKey = "placement";
    static constexpr const char* SourceKey = "ad_source";
    static constexpr const char* ErrorCodeKey = "error_code";
    static constexpr const char* RevenueKey = AdRevenue;

    static constexpr const char* DefaultTypeName = "unknown";
    static constexpr const char* ClaimLogFormat = "claim rewarded ad for placement {}";
    static constexpr const char* RevenueLogFormat = "ad revenue: type {}, placement {}, source {}, revenue {}";

    void Init();
    void SendEvent(const std::string& name);
    void SendEventWithAttributes(const std::string& name, AttributeMap attributes);
    // Sets the level and cohort attributes, overwriting them; makes the map when it is null.
    void AddCommonAttributes(AttributeMap& attributes);
    // The attributes as given, without the common ones; nothing for an empty name (not called).
    void SendEventFromStrings(const std::map<std::string, std::string>* attributes, const std::string& name);
    void SendClaimRewardedAd(int placement);
    void SendAdLoadFail(ADType type, int placement, const std::string& source, int errorCode);
    void SendAdShowFail(ADType type, int placement, const std::string& source, int errorCode);
    // Sends nothing.
    void SendAdDisplay(ADType type, int placement, const std::string& source, double revenue);
    void SendAdRevenue(ADType type, int placement, const std::string& source, double revenue);
    void SendAdClick(ADType type, int placement, const std::string& source);

    static const char* AdTypeName(ADType type);
};

}  // namespace seekpix
