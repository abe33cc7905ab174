#pragma once
// Loads and shows interstitials through the mediation service and turns its callbacks into the game's
// events and analytics. Loaded once the service has started and again after every close; each load failure
// schedules the next load with a growing delay (2 to 64 s), a successful load resets it.
//
// Every interstitial request (the pre-interstitial popup's BeginRequest) ends in exactly one
// Ad_OnADPlayComplete for its placement: when its ad closes, when its show fails, when no ad is ready as
// its show is asked for, or when the popup gives up (CompleteRequest). The features that asked wait for it,
// and would otherwise wait for ever. A close also broadcasts AD_ADShowResultSucess with an ADPlacement
// argument, which no listener takes: interstitials are not counted. Main thread only.
#include <map>
#include <optional>
#include <string>

#include "ads/formats/ADServiceHandler.h"
#include "core/singleton/Singleton.h"
#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdExtras.h"

namespace seekpix {

class InterstitialADController : public Singleton<InterstitialADController>, public ADServiceHandler {
public:
    static constexpr int RetryMaxExponent = 6;
    static constexpr const char* ShowScene = "game";
    static constexpr const char* LogTag = "InterstitialAD";

    plat::services::InterstitialExtra Extra;
    std::map<std::string, std::string> CustomMap;
    std::map<std::string, std::string> SpareMap;
    int RetryCount = 0;
    int TimerId = 0;
    // The ADPlacement value the controller reports in its events and analytics.
    int Placement = 0;

    void Init();
    void RegisterCallbacks();
    void UnregisterCallbacks();
    bool IsReady() const;
    void Load();
    // Shows the ready ad for the pending request; with none ready, the request completes at once. A show of
    // the request already running is left to end by itself.
    void Show();
    void RetryWithBackoff();
    void CancelRetry();

    // --- requests -------------------------------------------------------------------------------------------
    // A request for the placement; a request still pending completes first.
    void BeginRequest(int placement);
    bool HasPendingRequest() const { return request_.has_value(); }
    std::optional<int> PendingRequest() const { return request_; }
    // The pending request's ad is on the screen.
    bool IsShowingRequest() const { return request_ && showing_ == request_; }
    // Sends the pending request's completion, once; nothing when none is pending.
    void CompleteRequest();

    // --- the service's callbacks --------------------------------------------------------------------------------
    void OnLoaded(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnLoadFailed(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnImpression(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnShowFailed(const std::string& unitId, const plat::services::AdDictionary& info,
                      const plat::services::AdDictionary& error) override;
    void OnClicked(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnClosed(const std::string& unitId, const plat::services::AdDictionary& info) override;

    // A controller as at process start (tests).
    void Reset();

private:
    friend class Singleton<InterstitialADController>;
    InterstitialADController() = default;

    // The request awaiting its completion, and the placement whose ad is on the screen.
    std::optional<int> request_;
    std::optional<int> showing_;
};

}  // namespace seekpix
