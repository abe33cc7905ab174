#pragma once
// What the mediation service tells the game about one format's ads. Each callback gets the ad unit's id and
// the service's info dictionary; a show failure and the failure of one network layer of a load also get an
// error dictionary. Every callback arrives on the main thread. An empty slot is not called.
#include <functional>
#include <string>

#include "platform/services/ads/AdDictionary.h"

namespace plat::services {

struct AdFormatCallbacks {
    using InfoCallback = std::function<void(const std::string& unitId, const AdDictionary& info)>;
    using ErrorCallback =
        std::function<void(const std::string& unitId, const AdDictionary& info, const AdDictionary& error)>;

    InfoCallback OnLoaded;
    InfoCallback OnLoadFailed;
    InfoCallback OnImpression;
    ErrorCallback OnShowFailed;
    InfoCallback OnClicked;
    InfoCallback OnClosed;
    InfoCallback OnReward;  // rewarded ads only
    ErrorCallback OnOneLayerLoadFailed;
};

}  // namespace plat::services
