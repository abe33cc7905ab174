#pragma once
// The ad module's data: one record per ad placement of the ad table, with its daily and total counters,
// and the requests' parameters. It turns a feature's request into a show of the right format, books each
// rewarded success on the placement of the latest request and answers with Ad_OnADPlayComplete and the
// request's value. The counters limit nothing: no request is refused because a day's count is used up.
//
// Every request gets an answer: a placement without a table row fails (AD_ADShowResultFail) or, for the
// pending interstitial request, completes; without a network the request fails, and an interstitial one
// completes too. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "ads/ADInfo.h"
#include "ads/ADPlacement.h"
#include "platform/mvc/Proxy.h"

namespace seekpix {

class ADProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "ADProxy";
    static constexpr int NoNetworkPromptId = 1040006;
    static constexpr const char* MissingPlacementOpening = "No ad placement ";
    static constexpr const char* MissingPlacementClosing = " in the ad table";
    static constexpr const char* MissingSuccessFormat = "Ad success for {} without a placement record";

    std::vector<std::shared_ptr<ADInfo>> Infos;
    std::map<int, std::shared_ptr<ADInfo>> InfoById;
    std::map<ADPlacement, int> WatchParams;

    ADProxy();

    int CurrentPlacement() const { return currentPlacement_; }
    void SetCurrentPlacement(int placement) { currentPlacement_ = placement; }

    void OnRegister() override;
    void OnRemove() override;

    // Rebuilds the placement records from the ad table and the stored counters; a new calendar day since
    // the stored day stamp resets the limited placements' daily counts.
    void InitAdData();

    void OnInitAdData() { InitAdData(); }
    void OnStartToWatchADs(ADPlacement placement, int value);
    void OnShowResultSuccess(int id);
    void OnShowResultFail(int) {}
    void OnPlayComplete(ADPlacement, int) {}
    void OnResetADTimes(ADPlacement placement);
    void OnGetADData(ADPlacement placement);

    void SetWatchParam(ADPlacement placement, int value) { WatchParams[placement] = value; }
    int GetWatchParam(ADPlacement placement) const;
    void ClearWatchParam(ADPlacement placement) { WatchParams.erase(placement); }

private:
    int currentPlacement_ = 0;
};

}  // namespace seekpix
