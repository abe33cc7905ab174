#pragma once
// Loads and shows rewarded videos through the mediation service. Loaded once the service has started, again
// after every close and every show failure, and after a load failure with the growing delay of the retries
// (2 to 64 s). A close always counts as a success, reward notice or not: the reward is granted when the
// video closes, through AD_ADShowResultSucess (the placement as an int), which the ad proxy books and turns
// into the feature's completion. A show asked for while nothing is loaded fails at once (toast 1040006) and
// starts no load of its own. Main thread only.
#include <map>
#include <string>

#include "ads/formats/ADServiceHandler.h"
#include "core/singleton/Singleton.h"
#include "platform/async/Task.h"
#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdExtras.h"

namespace seekpix {

class RewardADController : public Singleton<RewardADController>, public ADServiceHandler {
public:
    static constexpr int RetryMaxExponent = 6;
    static constexpr const char* ShowScene = "game";
    static constexpr const char* LogTag = "RewardAD";
    static constexpr int NoAdPromptId = 1040006;
    // The custom ad info sent with every load: a fixed entry and the local time of the load.
    static constexpr const char* CustomInfoKey = "game";
    static constexpr const char* CustomInfoValue = "seekpix";
    static constexpr const char* CustomInfoTimeKey = "requested_at";

    plat::services::RewardedExtra Extra;
    std::map<std::string, std::string> CustomMap;
    std::map<std::string, std::string> SpareMap;
    int TimerId = 0;
    int RetryCount = 0;
    // The ADPlacement value of the latest request, as the ad proxy sets it.
    int Placement = 0;

    void RegisterCallbacks();
    void UnregisterCallbacks();
    bool IsReady() const;
    void Load();
    void Show();
    void RetryWithBackoff();
    void CancelRetry();

    void OnLoaded(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnLoadFailed(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnImpression(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnShowFailed(const std::string& unitId, const plat::services::AdDictionary& info,
                      const plat::services::AdDictionary& error) override;
    void OnClicked(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnClosed(const std::string& unitId, const plat::services::AdDictionary& info) override;
    void OnReward(const std::string& unitId, const plat::services::AdDictionary& info) override;

    // The local date and time now with its offset from UTC ("2024-03-05T10:11:12+08:00").
    static std::string LocalTimeWithOffset();

    void Reset();

private:
    friend class Singleton<RewardADController>;
    RewardADController() = default;

    // The success of a close, broadcast once the task runs on the main thread.
    static plat::async::Task BroadcastSuccessOnMainThread(int placement);
};

}  // namespace seekpix
