#pragma once
// The ad-mediation service as the game reaches it, here a local test network that really shows ads over
// the game. It starts with an app id, loads an ad per unit after a latency and fills with a probability
// (both settings), and shows interstitials and rewarded ads as full-screen overlays (AdOverlay) drawn by the
// engine above every UI layer. An ad is ready from the end of a load that filled until its show starts.
// Every impression carries a revenue value drawn from the engine's random source, so seeded runs repeat.
// Banner and native units load and count impressions but draw nothing: the game never starts them.
//
// Every callback reaches the game on the main thread, through the ServiceDispatcher, whatever thread the
// network works on. The app id and unit ids are never written to a log, nor into callback dictionaries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Texture2D.h"
#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdExtras.h"
#include "platform/services/ads/AdFormat.h"
#include "platform/services/ads/AdFormatCallbacks.h"
#include "platform/services/ads/AdOverlay.h"
#include "platform/services/ads/TestAdNetworkSettings.h"

namespace plat::services {

class AdMediationService {
public:
    static constexpr const char* SourceName = "seekpix-test-network";

    // Error codes of the callbacks' error dictionaries.
    static constexpr int ErrorNotStarted = 1001;
    static constexpr int ErrorUnknownUnit = 1002;
    static constexpr int ErrorNotReady = 1003;
    static constexpr int ErrorNoFill = 204;
    static constexpr int ErrorInjected = 500;

    // Pictures for the ads: the game hands the network a source that gives one for the n-th show.
    using PictureSource = std::function<std::shared_ptr<const plat::engine::Texture2D>(std::uint32_t showNumber)>;

    static AdMediationService& Instance();

    // --- behaviour ---------------------------------------------------------------------------------------
    void Configure(TestAdNetworkSettings settings) { settings_ = std::move(settings); }
    const TestAdNetworkSettings& Settings() const { return settings_; }
    void SetPictureSource(PictureSource source) { pictureSource_ = std::move(source); }

    // --- the service ---------------------------------------------------------------------------------------
    int AddInitFinishedHandler(std::function<void(bool success)> handler);
    void RemoveInitFinishedHandler(int token);
    void SetCustomMap(AdCustomMap map) { customMap_ = std::move(map); }
    const AdCustomMap& CustomMap() const { return customMap_; }
    // Starts the service; the init-finished handlers hear the outcome after the latency.
    void Initialize(const std::string& appId);
    bool IsInitialized() const { return initialized_; }
    int AddGlobalImpressionHandler(std::function<void(const AdDictionary& info)> handler);

    AdFormatCallbacks& Callbacks(AdFormat format) { return callbacks_[format]; }
    void ClearCallbacks(AdFormat format) { callbacks_[format] = AdFormatCallbacks{}; }

    bool IsReady(AdFormat format, const std::string& unitId) const;
    void LoadInterstitial(const std::string& unitId, const InterstitialExtra& extra);
    void LoadRewarded(const std::string& unitId, const RewardedExtra& extra);
    void LoadBanner(const std::string& unitId, const std::string& sceneId, const BannerExtra& extra);
    void LoadNative(const std::string& unitId, const NativeExtra& extra);
    void Show(AdFormat format, const std::string& unitId, const std::string& scene);
    // Banner and native units: hide what shows, show it again, drop the unit.
    void Hide(AdFormat format, const std::string& unitId);
    void Display(AdFormat format, const std::string& unitId);
    void Destroy(AdFormat format, const std::string& unitId);
    void SetCustomAdInfo(const std::string& unitId, AdCustomMap info) { customAdInfo_[unitId] = std::move(info); }
    const AdCustomMap* CustomAdInfo(const std::string& unitId) const;

    // --- what the network did (tests, scripts) ---------------------------------------------------------------
    std::uint32_t ShowCount() const { return showCount_; }
    // Loads asked for, of one format.
    std::uint32_t LoadCount(AdFormat format) const {
        const auto it = loadCounts_.find(format);
        return it == loadCounts_.end() ? 0 : it->second;
    }
    bool IsShowing(AdFormat format) const;
    // The full-screen ad on the screen now, or none.
    std::shared_ptr<AdOverlay> CurrentOverlay() const { return overlay_; }

    // Test fixtures: a network as at process start, with the given settings and no picture source.
    static void Reset(TestAdNetworkSettings settings = {});

private:
    AdMediationService();
    friend struct std::default_delete<AdMediationService>;

    struct Unit {
        bool loading = false;
        bool ready = false;
        bool showing = false;
        std::uint64_t loadGeneration = 0;
        std::uint64_t showId = 0;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    // Checks the unit; posts the load failure and returns none when it cannot load.
    Unit* UnitToLoad(AdFormat format, const std::string& unitId);
    void StartLoad(AdFormat format, const std::string& unitId);
    void FinishLoad(AdFormat format, const std::string& unitId, std::uint64_t generation);
    void PostShowFailed(AdFormat format, const std::string& unitId, int code, const std::string& message);
    void StartFullScreenShow(AdFormat format, const std::string& unitId, Unit& unit);
    void PostImpression(AdFormat format, const std::string& unitId);
    void CloseFullScreen(AdFormat format, const std::string& unitId, std::uint64_t showId);
    void Click(AdFormat format, const std::string& unitId);
    AdDictionary Info(AdFormat format) const;
    static AdDictionary Error(int code, const std::string& message);

    TestAdNetworkSettings settings_;
    PictureSource pictureSource_;
    std::vector<std::pair<int, std::function<void(bool)>>> initHandlers_;
    std::vector<std::function<void(const AdDictionary&)>> impressionHandlers_;
    int nextToken_ = 1;
    bool initialized_ = false;
    AdCustomMap customMap_;
    std::map<std::string, AdCustomMap> customAdInfo_;
    std::map<AdFormat, AdFormatCallbacks> callbacks_;
    std::map<UnitKey, Unit> units_;
    std::shared_ptr<AdOverlay> overlay_;
    std::uint32_t showCount_ = 0;
    std::map<AdFormat, std::uint32_t> loadCounts_;
    std::uint64_t nextShowId_ = 1;
};

}  // namespace plat::services
