/*
 * Keeps one lazily made service that writes app activation, events and purchases to its sink.
 * Initialize reads the settings at once but changes the initialized flag only in a posted call;
 * the recording methods do not look at that flag.
 */
#include "platform/services/analytics/AppEventsService.h"

#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServicesHost.h"

namespace plat::services {
namespace {

std::unique_ptr<AppEventsService>& Slot() {
    static std::unique_ptr<AppEventsService> slot;
    return slot;
}

}  // namespace

AppEventsService& AppEventsService::Instance() {
    if (!Slot()) Slot().reset(new AppEventsService());
    return *Slot();
}

void AppEventsService::Initialize(std::function<void()> onInitialized) {
    ServicesHost::Ensure();
    ServiceDispatcher::Attach();
    const bool fails = ServiceSettings::Bool(ServiceSettings::Section(ServiceSettings::Load(), SettingsSection), "failInit", false);
    ServiceDispatcher::Post([fails, done = std::move(onInitialized)] {
        // Looks the service up again instead of capturing this, so a Reset before this runs leaves
        // no dangling pointer. The flag is set before the callback, which can then ask
        // IsInitialized.
        Instance().initialized_ = !fails;
        if (done) done();
    });
}

void AppEventsService::ActivateApp() { sink_.Write("activate", "activate_app", nullptr); }

void AppEventsService::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json recorded = params.is_object() ? params : nlohmann::ordered_json::object();
    // Added after the caller's parameters, so it replaces one of the same name. The test is for
    // presence: a value of 0 is still recorded.
    if (valueToSum) recorded["_valueToSum"] = *valueToSum;
    // An event with no parameters and no value is recorded with null, not an empty object.
    sink_.Write("appEvent", name, recorded.empty() ? nlohmann::ordered_json(nullptr) : recorded);
}

void AppEventsService::LogPurchase(float amount, const std::string& currency, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json recorded = params.is_object() ? params : nlohmann::ordered_json::object();
    // Both fields are set last, so they win over parameters with the same names.
    recorded["_amount"] = amount;
    recorded["_currency"] = currency;
    sink_.Write("purchase", "purchase", recorded);
}

void AppEventsService::Reset() { Slot().reset(); }

}  // namespace plat::services
