/*
 * Keeps one lazily made service that passes events and ad revenue to its sink, but only once
 * Initialize has found a key. Unlike a posted start, the result is known as soon as Initialize
 * returns.
 */
#include "platform/services/analytics/AttributionService.h"

#include "platform/engine/Debug.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServicesHost.h"

namespace plat::services {
namespace {

std::unique_ptr<AttributionService>& Slot() {
    static std::unique_ptr<AttributionService> slot;
    return slot;
}

}  // namespace

AttributionService& AttributionService::Instance() {
    if (!Slot()) Slot().reset(new AttributionService());
    return *Slot();
}

void AttributionService::Initialize() {
    ServicesHost::Ensure();
    const auto settings = ServiceSettings::Load();
    const std::string key = ServiceSettings::String(ServiceSettings::Section(settings, SettingsSection), KeySetting);
    // The key is only checked for presence and is not stored. Calling Initialize again decides
    // afresh, so it can also switch the service off.
    initialized_ = !key.empty();
    if (!initialized_) plat::engine::Debug::LogWarning("The attribution service has no key in its settings; it records nothing");
}

void AttributionService::SendEvent(const std::string& name, const nlohmann::ordered_json& attributes) {
    // Events that come before a successful start are dropped, not held for later.
    if (!initialized_) return;
    sink_.Write("event", name, attributes);
}

void AttributionService::LogAdRevenue(const AdRevenueRecord& record) {
    if (!initialized_) return;
    // The ad platform serves as the record's name and is repeated in its parameters.
    sink_.Write("adRevenue", record.AdPlatform,
                {{"adPlatform", record.AdPlatform}, {"currency", record.Currency}, {"revenue", record.Revenue}});
}

void AttributionService::Reset() { Slot().reset(); }

}  // namespace plat::services
