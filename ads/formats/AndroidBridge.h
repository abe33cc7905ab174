#pragma once
// Calls into the app's own phone-platform part through the engine's platform bridge (here the recording
// stand-in: there is no phone platform on this machine). A scene singleton. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "core/singleton/SceneSingleton.h"
#include "platform/services/bridge/PlatformBridge.h"

namespace seekpix {

class AndroidBridge : public SceneSingleton<AndroidBridge> {
public:
    static constexpr const char* AdManagerClass = "androidx.core.appopen.AdManager";
    static constexpr const char* MapClass = "java.util.HashMap";
    static constexpr const char* PlayerActivityClass = "seekpix.player.PlayerActivity";
    static constexpr const char* StartMethod = "startWithMillis";
    static constexpr const char* StatCount2Key = "stat_count_2";
    static constexpr const char* StatCount1Key = "stat_count_1";

    // Has the app's ad manager start with the wait in milliseconds (a 64-bit number).
    void CallStaticWithMillis(int seconds);
    // The same static method without arguments (not called).
    void CallStatic();
    // Sets the level counter and the two analytics counters as decimal texts (not called).
    void FillCustomMap(std::map<std::string, std::string>& map);
    // A platform map with one entry per entry of the map; none for none (not called).
    static std::shared_ptr<plat::services::PlatformObject> ToPlatformMap(const std::map<std::string, std::string>* map);
    // Messages from the platform part: none are handled.
    void HandleMessage(const std::string& message, const std::map<std::string, std::string>& data);
};

}  // namespace seekpix
