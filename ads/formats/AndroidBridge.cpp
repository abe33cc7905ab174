#include "ads/formats/AndroidBridge.h"

#include <cstdint>

#include "ads/analytics/AttributionManager.h"
#include "game/mainview/MainUserState.h"

namespace seekpix {

void AndroidBridge::CallStaticWithMillis(int seconds) {
    const auto manager = plat::services::PlatformBridge::NewObject(AdManagerClass);
    manager->CallStatic(StartMethod, {static_cast<std::int64_t>(seconds) * 1000});
}

void AndroidBridge::CallStatic() {
    const auto manager = plat::services::PlatformBridge::NewObject(AdManagerClass);
    manager->CallStatic(StartMethod);
}

void AndroidBridge::FillCustomMap(std::map<std::string, std::string>& map) {
    map[AttributionManager::LevelKey] = std::to_string(MainUserState::LevelCounter);
    map[StatCount2Key] = std::to_string(MainUserState::StatCount2);
    map[StatCount1Key] = std::to_string(MainUserState::StatCount1);
}

std::shared_ptr<plat::services::PlatformObject> AndroidBridge::ToPlatformMap(const std::map<std::string, std::string>* map) {
    if (!map) return nullptr;
    auto platformMap = plat::services::PlatformBridge::NewObject(MapClass);
    for (const auto& [key, value] : *map) platformMap->Put(key, value);
    return platformMap;
}

void AndroidBridge::HandleMessage(const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace seekpix
