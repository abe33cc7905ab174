#pragma once
// Stand-in of the app-events service: it records app events, purchases and the app's activation in
// "analytics/appevents.jsonl" under the data folder. Its initialisation reports back at the next frame, on
// the main thread; the settings' "appEvents" section can make it fail ("failInit": true) for tests.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/JsonLinesSink.h"

namespace plat::services {

class AppEventsService {
public:
    static constexpr const char* FileName = "appevents.jsonl";
    static constexpr const char* SettingsSection = "appEvents";

    static AppEventsService& Instance();

    bool IsInitialized() const { return initialized_; }
    // Starts the service; onInitialized runs at the next frame, whether or not the start succeeded (ask
    // IsInitialized).
    void Initialize(std::function<void()> onInitialized);
    void ActivateApp();
    // params: an object, or null for none.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::ordered_json& params);
    void LogPurchase(float amount, const std::string& currency, const nlohmann::ordered_json& params);

    JsonLinesSink& Sink() { return sink_; }
    static void Reset();

private:
    AppEventsService() = default;
    friend struct std::default_delete<AppEventsService>;

    JsonLinesSink sink_{FileName};
    bool initialized_ = false;
};

}  // namespace plat::services
