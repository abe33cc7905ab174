#pragma once
// Loads native ads through the mediation service and tells the native-ad panels (AD_NativeADLoadBack).
// Complete, but nothing in the game starts it: Init and Show have no callers. A failed load tries again
// after 10 s. Main thread only.
#include <map>
#include <string>

#include "ads/formats/ADServiceHandler.h"
#include "core/singleton/Singleton.h"
#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdExtras.h"

namespace seekpix {

class NativeADController : public Singleton<NativeADController>, public ADServiceHandler {
public:
    static constexpr int NormalHeight = 250;
    static constexpr int SmallHeight = 200;
    static constexpr double RetrySeconds = 10;
    static constexpr const char* ShowScene = "game";
    static constexpr const char* LogTag = "NativeAD";
    static constexpr const char* ShowLogFormat = "native ad show, ready: {}";

    // Replaced at each load.
    plat::services::NativeExtra Extra;
    std::map<std::string, std::string> CustomMap;
    std::map<std::string, std::string> SpareMap;
    std::string SceneId;
    int Placement = 0;
    int TimerId = 0;
    int RetryCount = 0;

    void Init();
    void RegisterCallbacks();
    void UnregisterCallbacks();
    bool IsReady() const;
    void Load(int y, bool small);
    void Show();
    void Hide();
    void Display();
    void Destroy();
    void CancelRetry();

    // Show failures, closes and one-layer load failures do nothing (the base).
    void OnLoaded(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnLoadFailed(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnImpression(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnClicked(const std::string& unitId, const plat::services::AdDictionary& info) override;

    void Reset();

private:
    friend class Singleton<NativeADController>;
    NativeADController() = default;
};

}  // namespace seekpix
