/*
 * Forwards event names, with or without parameters, to the analytics service. LogEvent also writes
 * the name to the debug log; the prefix appears there only, and the service gets the bare name.
 */
#include "ads/analytics/AnalyticsReporter.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace seekpix {

void AnalyticsReporter::LogEvent(const std::string& name) {
    plat::engine::Debug::LogError(LogPrefix + name);
    plat::services::AnalyticsService::Instance().LogEvent(name);
}

void AnalyticsReporter::LogEventWithParams(const std::string& name, const std::map<std::string, std::string>& params) {
    if (params.empty()) return;
    // The map is copied into a list of pairs, the form handed to the service; its keys come out
    // sorted and unique.
    std::vector<std::pair<std::string, std::string>> list(params.begin(), params.end());
    plat::services::AnalyticsService::Instance().LogEvent(name, list);
}

}  // namespace seekpix
