#pragma once
// Loads and shows banners through the mediation service. Complete, but nothing in the game starts it: Init,
// Load and Show have no callers, so the controller stays idle. Failures retry with a growing delay of 2 to
// 16 s. Main thread only.
#include <map>
#include <string>

#include "ads/ADPlacement.h"
#include "ads/formats/ADServiceHandler.h"
#include "core/singleton/Singleton.h"
#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdExtras.h"

namespace seekpix {

class BannerADController : public Singleton<BannerADController>, public ADServiceHandler {
public:
    static constexpr int RetryMaxExponent = 4;
    static constexpr float BannerHeight = 50;
    static constexpr const char* ShowScene = "game";
    static constexpr const char* LogTag = "BannerAD";

    plat::services::BannerExtra Extra;
    std::map<std::string, std::string> CustomMap;
    std::map<std::string, std::string> SpareMap;
    std::string SceneId;
    int Placement = static_cast<int>(ADPlacement::BannerAD);
    int TimerId = 0;
    int RetryCount = 0;

    void Init();
    void RegisterCallbacks();
    void UnregisterCallbacks();
    bool IsReady() const;
    void Load(int placement);
    void Show();
    void Hide();
    void Display();
    void Destroy();
    void RetryWithBackoff();
    void CancelRetry();

    // Show failures, closes and one-layer load failures do nothing (the base).
    void OnLoaded(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnLoadFailed(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnImpression(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnClicked(const std::string& unitId, const plat::services::AdDictionary& info) override;

    void Reset();

private:
    friend class Singleton<BannerADController>;
    BannerADController() = default;
};

}  // namespace seekpix
