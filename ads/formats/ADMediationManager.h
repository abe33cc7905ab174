#pragma once
// Starts the ad-mediation service at launch and routes show requests by format: interstitial and rewarded
// shows go to their controllers, every other format does nothing. Once the service reports its start, the
// rewarded and interstitial controllers register and load; a failed start loads nothing and retries
// nothing. Every impression's revenue above 0 is reported to the attribution service. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ads/ADPlacement.h"
#include "ads/ADType.h"
#include "core/singleton/Singleton.h"
#include "platform/engine/Texture2D.h"
#include "platform/services/ads/AdDictionary.h"

namespace seekpix {

class ADMediationManager : public Singleton<ADMediationManager> {
public:
    // The service's configuration texts, kept with the manager; nothing reads them.
    static constexpr const char* TestModeKey = "test_mode";
    static constexpr const char* TestModeOn = "1";
    static constexpr const char* TestDeviceKey = "test_device";
    static constexpr const char* TestDeviceLocal = "local";
    static constexpr const char* NetworkPrimary = "network_primary";
    static constexpr const char* NetworkSecondary = "network_secondary";
    static constexpr const char* NetworkTertiary = "network_tertiary";
    static constexpr const char* WaterfallKey = "waterfall";
    static constexpr const char* WaterfallDefault = "default";
    static constexpr const char* ConsentKey = "consent";
    static constexpr const char* ConsentGranted = "granted";
    static constexpr const char* ImpressionListenerName = "AdImpressionListener";

    static constexpr const char* InitLogFormat = "ad service started: {}";
    static constexpr const char* ImpressionLogPrefix = "ad impression: ";
    static constexpr const char* NoInfoText = "ad impression without information";
    static constexpr const char* NoRevenueText = "ad impression without revenue";
    static constexpr const char* BadRevenueText = "ad impression revenue is not a number";
    static constexpr const char* NoPositiveRevenueText = "ad impression revenue not above 0: ";
    static constexpr const char* AdPlatform = "seekpix-mediation";

    std::map<std::string, std::string> CustomMap;

    void StartSdk();
    void ShowAd(ADPlacement placement, ADType type);
    void OnInitFinish(bool success);
    void OnGlobalAdImpression(const plat::services::AdDictionary& info);

    // The picture the network shows for its n-th ad: one of the game's level pictures, in turn, or none when
    // the content has none.
    std::shared_ptr<const plat::engine::Texture2D> PictureForShow(std::uint32_t showNumber);

private:
    friend class Singleton<ADMediationManager>;
    ADMediationManager() = default;

    std::map<std::string, std::shared_ptr<const plat::engine::Texture2D>> pictures_;
};

}  // namespace seekpix
