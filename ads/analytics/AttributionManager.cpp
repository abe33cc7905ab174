#include "ads/analytics/AttributionManager.h"

#include <fmt/format.h>

#include "ads/analytics/AppEventsReporter.h"
#include "core/log/LogManager.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Debug.h"
#include "platform/services/analytics/AttributionService.h"

namespace seekpix {

void AttributionManager::Init() { plat::services::AttributionService::Instance().Initialize(); }

void AttributionManager::SendEvent(const std::string& name) { SendEventWithAttributes(name, nullptr); }

void AttributionManager::SendEventWithAttributes(const std::string& name, AttributeMap attributes) {
    AddCommonAttributes(attributes);
    plat::services::AttributionService::Instance().SendEvent(name, attributes);
}

void AttributionManager::AddCommonAttributes(AttributeMap& attributes) {
    if (!attributes.is_object()) attributes = AttributeMap::object();
    attributes[LevelKey] = MainUserState::LevelCounter;
    attributes[CohortKey] = MainUserState::Cohort;
}

void AttributionManager::SendEventFromStrings(const std::map<std::string, std::string>* attributes,
                                              const std::string& name) {
    if (!attributes || name.empty()) return;
    AttributeMap copied = AttributeMap::object();
    for (const auto& [key, value] : *attributes) copied[key] = value;
    plat::services::AttributionService::Instance().SendEvent(name, copied);
}

void AttributionManager::SendClaimRewardedAd(int placement) {
    LogManager::LogError(fmt::format(ClaimLogFormat, placement), false);
    SendEventWithAttributes(ClaimRewardedAd, {{TypeKey, AdTypeName(ADType::Reward)}, {PlacementKey, placement}});
}

void AttributionManager::SendAdLoadFail(ADType type, int placement, const std::string& source, int errorCode) {
    SendEventWithAttributes(AdLoadFail, {{TypeKey, AdTypeName(type)},
                                         {PlacementKey, placement},
                                         {SourceKey, source},
                                         {ErrorCodeKey, errorCode}});
}

void AttributionManager::SendAdShowFail(ADType type, int placement, const std::string& source, int errorCode) {
    SendEventWithAttributes(AdDisplayFail, {{TypeKey, AdTypeName(type)},
                                            {PlacementKey, placement},
                                            {SourceKey, source},
                                            {ErrorCodeKey, errorCode}});
}

void AttributionManager::SendAdDisplay(ADType, int, const std::string&, double) {}

void AttributionManager::SendAdRevenue(ADType type, int placement, const std::string& source, double revenue) {
    plat::engine::Debug::LogError(fmt::format(RevenueLogFormat, AdTypeName(type), placement, source, revenue));
    SendEventWithAttributes(AdRevenue, {{TypeKey, AdTypeName(type)},
                                        {PlacementKey, placement},
                                        {SourceKey, source},
                                        {RevenueKey, revenue}});
}

void AttributionManager::SendAdClick(ADType type, int placement, const std::string& source) {
    SendEventWithAttributes(AdClick, {{TypeKey, AdTypeName(type)}, {PlacementKey, placement}, {SourceKey, source}});
}

const char* AttributionManager::AdTypeName(ADType type) {
    switch (type) {
        case ADType::Interstitial: return AppEventsReporter::InterFormat;
        case ADType::Banner: return AppEventsReporter::BannerFormat;
        case ADType::Native: return AppEventsReporter::NativeFormat;
        case ADType::Reward: return AppEventsReporter::RewardFormat;
        case ADType::Open: return AppEventsReporter::OpenFormat;
    }
    return DefaultTypeName;
}

}  // namespace seekpix
