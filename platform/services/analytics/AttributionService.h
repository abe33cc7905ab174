#pragma once
// Stand-in of the attribution service: it records the events and ad-revenue records it receives in
// "analytics/attribution.jsonl" under the data folder (JsonLinesSink). The service key comes from the
// settings ("attribution" section, "devKey"); without one the service does not start and records nothing.
// Main thread only.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/JsonLinesSink.h"

namespace plat::services {

// What the game reports for one ad impression's revenue.
struct AdRevenueRecord {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
};

class AttributionService {
public:
    static constexpr const char* FileName = "attribution.jsonl";
    static constexpr const char* SettingsSection = "attribution";
    static constexpr const char* KeySetting = "devKey";

    static AttributionService& Instance();

    // Starts the service with the key of the settings.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // attributes: an object of the event's attributes, or null.
    void SendEvent(const std::string& name, const nlohmann::ordered_json& attributes);
    void LogAdRevenue(const AdRevenueRecord& record);

    JsonLinesSink& Sink() { return sink_; }

    // Test fixtures: not started, nothing held.
    static void Reset();

private:
    AttributionService() = default;
    friend struct std::default_delete<AttributionService>;

    JsonLinesSink sink_{FileName};
    bool initialized_ = false;
};

}  // namespace plat::services
