#pragma once
// Stand-in of the analytics service and its crash reporting: it records events, and uncaught exceptions as
// fatal crash reports, in "analytics/analytics.jsonl" under the data folder. Collection starts switched off:
// events sent before the game switches it on are dropped, as the real service does. The dependency check
// reports its status at the next frame, on the main thread; the settings' "analytics" section can set the
// status ("dependencyStatus", 0 = available) for tests. Main thread only, except the crash reporter, which
// hears the engine log from any thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/analytics/JsonLinesSink.h"

namespace plat::services {

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The service's app object: what the crash reporter is attached to.
struct AnalyticsApp {
    std::string Name;
};

class AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* SettingsSection = "analytics";
    static constexpr int DependencyAvailable = 0;
    static constexpr const char* DefaultAppName = "[DEFAULT]";
    static constexpr const char* CrashEventName = "fatal_exception";

    static AnalyticsService& Instance();

    void SetLogLevel(AnalyticsLogLevel level) { logLevel_ = level; }
    AnalyticsLogLevel LogLevel() const { return logLevel_; }
    // Checks what the service needs; reports the status at the next frame.
    void CheckAndFixDependencies(std::function<void(int status)> onDone);
    const AnalyticsApp& DefaultInstance() const { return app_; }
    // Uncaught exceptions (the engine's "Exception" log entries) become fatal crash reports while on.
    void SetReportUncaughtExceptionsAsFatal(bool on);
    bool ReportsUncaughtExceptionsAsFatal() const { return crashToken_ != 0; }
    void SetCollectionEnabled(bool on) { collecting_ = on; }
    bool CollectionEnabled() const { return collecting_; }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);

    JsonLinesSink& Sink() { return sink_; }
    static void Reset();
    ~AnalyticsService();

private:
    AnalyticsService() = default;

    JsonLinesSink sink_{FileName};
    AnalyticsApp app_{DefaultAppName};
    AnalyticsLogLevel logLevel_ = AnalyticsLogLevel::Warning;
    bool collecting_ = false;
    int crashToken_ = 0;
};

}  // namespace plat::services
