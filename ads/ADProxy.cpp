/*
 * Carries an ad request from its event to its answer and keeps the counters in step with
 * ADDataStore. InitAdData must have run first, since requests and successes both look their
 * placement up in InfoById. OnStartToWatchADs notes the placement and its value, then hands the
 * show to ADMediationManager; OnShowResultSuccess later reads both back, books the show and
 * broadcasts the completion.
 */
#include "ads/ADProxy.h"

#include <fmt/format.h>

#include "ads/ADDataStore.h"
#include "ads/formats/ADMediationManager.h"
#include "ads/formats/InterstitialADController.h"
#include "ads/formats/RewardADController.h"
#include "config/tables/ADConfig.h"
#include "core/events/EventCenter.h"
#include "core/log/LogManager.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Application.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

ADProxy::ADProxy() : plat::mvc::Proxy(NAME) {}

void ADProxy::OnRegister() {
    EventCenter::AddListener(EventId::Ad_InitAdData, this, &ADProxy::OnInitAdData);
    EventCenter::AddListener(EventId::Ad_StartToWatchADs, this, &ADProxy::OnStartToWatchADs);
    EventCenter::AddListener(EventId::AD_ADShowResultSucess, this, &ADProxy::OnShowResultSuccess);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &ADProxy::OnShowResultFail);
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &ADProxy::OnPlayComplete);
    EventCenter::AddListener(EventId::AD_ResetADTimes, this, &ADProxy::OnResetADTimes);
    EventCenter::AddListener(EventId::AD_GetADData, this, &ADProxy::OnGetADData);
}

// Mirrors OnRegister: a listener added there needs its removal here, or events would still be sent
// to a proxy that has been taken out.
void ADProxy::OnRemove() {
    EventCenter::RemoveListener(EventId::Ad_InitAdData, this, &ADProxy::OnInitAdData);
    EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, this, &ADProxy::OnStartToWatchADs);
    EventCenter::RemoveListener(EventId::AD_ADShowResultSucess, this, &ADProxy::OnShowResultSuccess);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &ADProxy::OnShowResultFail);
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &ADProxy::OnPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ResetADTimes, this, &ADProxy::OnResetADTimes);
    EventCenter::RemoveListener(EventId::AD_GetADData, this, &ADProxy::OnGetADData);
}

void ADProxy::InitAdData() {
    Infos.clear();
    InfoById.clear();
    // Both a day stamp and at least one counter are needed to count as stored. Otherwise the
    // table's values are used and the day starts now.
    const bool stored = ADDataStore::DayStamp != 0 && ADDataStore::Count() != 0;
    bool newDay = false;
    if (stored) {
        // A new day begins at the day boundary after the stamp, not 24 hours after it. The stamp
        // moves only then, so further starts on the same day keep the counts.
        newDay = TimerUtil::NowSeconds() >= TimerUtil::NextDayStartSeconds(ADDataStore::DayStamp);
        if (newDay) ADDataStore::SetDayStamp(TimerUtil::NowSeconds());
    } else {
        ADDataStore::SetDayStamp(TimerUtil::NowSeconds());
    }
    for (const auto& row : ADConfig::Instance().GetAll()) {
        auto info = std::make_shared<ADInfo>(row);
        const auto kept = stored ? ADDataStore::Get(info->Id) : nullptr;
        if (kept) {
            // The stored counters replace the full day the constructor assumed. Here info->Data
            // stays a separate copy from the store's record, so later changes must go through
            // ADDataStore by id.
            info->Remaining = kept->Times;
            info->WatchedCount = kept->Count;
            info->Data->Times = kept->Times;
            info->Data->Count = kept->Count;
            // Must come after the stored values are copied in, or they would overwrite the reset.
            // With a maximum of 5 and 2 left, a new day gives 5 again in the info and in the
            // store; the total watched count stays.
            if (newDay) info->ResetRemaining();
        } else {
            // A placement the store does not know yet (every one on a first start, a row added by a later
            // version otherwise) is stored now, so that its counters are saved from here on.
            ADDataStore::Put(info->Data);
        }
        Infos.push_back(info);
        InfoById[info->Id] = info;
    }
}

void ADProxy::OnStartToWatchADs(ADPlacement placement, int value) {
    // The value is kept per placement until a success returns it, while currentPlacement_ holds
    // just the latest request. Both are set before the lookup and the show, because the success
    // handler depends on them.
    SetWatchParam(placement, value);
    currentPlacement_ = static_cast<int>(placement);
    const auto it = InfoById.find(static_cast<int>(placement));
    if (it == InfoById.end() || !it->second) {
        LogManager::LogError(std::string(MissingPlacementOpening) + ADPlacementName(placement) + MissingPlacementClosing,
                             false);
        // Left unanswered, the feature that asked would wait for ever.
        auto& interstitial = InterstitialADController::Instance();
        // The pending interstitial request is completed, not failed, as its feature waits for the
        // completion. For other requests the failure event is the answer.
        if (interstitial.PendingRequest() == static_cast<int>(placement)) interstitial.CompleteRequest();
        else EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(placement));
        return;
    }
    const ADInfo& info = *it->second;
    // The rewarded controller has to know the placement before ShowAd starts the show.
    if (info.ADType == ADType::Reward && currentPlacement_ != 0) RewardADController::Instance().Placement = currentPlacement_;
    if (plat::engine::Application::internetReachability() != plat::engine::NetworkReachability::NotReachable) {
        ADMediationManager::Instance().ShowAd(placement, info.ADType);
        return;
    }
    GameUtil::ShowPrompt(NoNetworkPromptId);
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, currentPlacement_);
    // Interstitial features hear only their completion: without it the next level or the story would wait.
    if (info.ADType == ADType::Interstitial) {
        auto& interstitial = InterstitialADController::Instance();
        // The comparison keeps this from completing an interstitial request that belongs to
        // another placement.
        if (interstitial.PendingRequest() == static_cast<int>(placement)) interstitial.CompleteRequest();
    }
}

// The success is booked on currentPlacement_; id appears only in the error text.
void ADProxy::OnShowResultSuccess(int id) {
    const auto it = InfoById.find(currentPlacement_);
    if (it == InfoById.end() || !it->second) {
        LogManager::LogError(fmt::format(MissingSuccessFormat, id), false);
        return;
    }
    ADInfo& info = *it->second;
    if (!info.Unlimited) {
        // Shows are not refused at 0, so the count is held there: 1 left becomes 0, and a further
        // success leaves 0 while the watched total still rises.
        info.Remaining = std::max(0, info.Remaining - 1);
        ADDataStore::SetTimes(info.Id, info.Remaining);
    }
    info.WatchedCount += 1;
    ADDataStore::SetCount(info.Id, info.WatchedCount);
    const auto placement = static_cast<ADPlacement>(currentPlacement_);
    // The value has to be read before ClearWatchParam erases it. A request for InterAD_Next with
    // value 7 is answered with InterAD_Next and 7; a placement without a stored value answers 0.
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, placement, GetWatchParam(placement));
    ClearWatchParam(placement);
}

void ADProxy::OnResetADTimes(ADPlacement placement) {
    const auto it = InfoById.find(static_cast<int>(placement));
    if (it != InfoById.end() && it->second) it->second->ResetRemaining();
}

void ADProxy::OnGetADData(ADPlacement placement) {
    const auto it = InfoById.find(static_cast<int>(placement));
    if (it != InfoById.end() && it->second)
        EventCenter::Broadcast<std::shared_ptr<ADInfo>>(EventId::AD_UpdateADInfo, it->second);
}

int ADProxy::GetWatchParam(ADPlacement placement) const {
    const auto it = WatchParams.find(placement);
    return it == WatchParams.end() ? 0 : it->second;
}

}  // namespace seekpix
