/*
 * Keeps one lazily made service that turns events and uncaught exceptions into records in its
 * sink. Events pass the collection switch first, while crash records arrive through a listener on
 * the engine log. The listener holds a pointer to the service, so it has to be removed before the
 * service goes.
 */
#include "platform/services/analytics/AnalyticsService.h"

#include "platform/engine/Debug.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServicesHost.h"

namespace plat::services {
namespace {

std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> slot;
    return slot;
}

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    // Made on first use and again after Reset, so a reference kept across Reset no longer points
    // to a live service.
    if (!Slot()) Slot().reset(new AnalyticsService());
    return *Slot();
}

// Removes the log listener, which captured this, while the sink it writes to still exists.
AnalyticsService::~AnalyticsService() { SetReportUncaughtExceptionsAsFatal(false); }

void AnalyticsService::CheckAndFixDependencies(std::function<void(int status)> onDone) {
    ServicesHost::Ensure();
    ServiceDispatcher::Attach();
    const int status = static_cast<int>(ServiceSettings::Number(
        ServiceSettings::Section(ServiceSettings::Load(), SettingsSection), "dependencyStatus", DependencyAvailable));
    // The status is read now and captured by value; the posted call does not touch the service, so
    // a Reset in between does not affect it.
    ServiceDispatcher::Post([status, done = std::move(onDone)] {
        if (done) done(status);
    });
}

void AnalyticsService::SetReportUncaughtExceptionsAsFatal(bool on) {
    // Nothing to do when already in the wanted state. Without this, switching on twice would
    // overwrite the first token and leave that listener registered for good.
    if (on == (crashToken_ != 0)) return;
    if (!on) {
        plat::engine::Debug::RemoveLogMessageReceivedThreaded(crashToken_);
        crashToken_ = 0;
        return;
    }
    crashToken_ = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [this](const std::string& message, const std::string& stackTrace, plat::engine::LogType type) {
            // The filter also keeps the sink's own write-failure warning, logged while its mutex
            // is held, from leading back into Write.
            if (type != plat::engine::LogType::Exception) return;
            sink_.Write("crash", CrashEventName, {{"fatal", true}, {"message", message}, {"stackTrace", stackTrace}});
        });
}

void AnalyticsService::LogEvent(const std::string& name) {
    if (collecting_) sink_.Write("event", name, nullptr);
}

void AnalyticsService::LogEvent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!collecting_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : parameters) params[key] = value;
    sink_.Write("event", name, params);
}

void AnalyticsService::Reset() { Slot().reset(); }

}  // namespace plat::services
