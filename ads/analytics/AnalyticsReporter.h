#pragma once
// Sends plain events to the analytics service. Stateless; main thread.
#include <map>
#include <string>

namespace seekpix {

class AnalyticsReporter {
public:
    static constexpr const char* Login = "login";
    static constexpr const char* TutorialComplete = "tutorial_complete";
    static constexpr const char* LevelUp = "level_up";
    static constexpr const char* LogPrefix = "[Analytics] ";

    static void LogEvent(const std::string& name);
    // One parameter per entry, in the map's order; nothing at all for an empty map (not called).
    static void LogEventWithParams(const std::string& name, const std::map<std::string, std::string>& params);
};

}  // namespace seekpix
