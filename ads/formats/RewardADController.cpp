/*
 * Chains the outcomes of a rewarded video into the next load: a close or a failed show loads at
 * once, a failed load goes through the backoff timer. Placement is shared state, set from outside
 * and read as events and analytics go out, so it names the latest request. Failures are broadcast
 * directly, while a success passes through a coroutine that first moves to the main thread.
 * Registering the callbacks and the first Load are separate calls, and registration has to come
 * first for the result to be heard.
 */
#include "ads/formats/RewardADController.h"

#include <cstdio>
#include <cstdlib>

#include "ads/ADType.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADRetry.h"
#include "ads/formats/ADUnitIds.h"
#include "core/events/EventCenter.h"
#include "core/clock/LocalClock.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ads/AdMediationService.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

using plat::services::AdDictionary;
using plat::services::AdFormat;
using plat::services::AdMediationService;

const std::string& Unit() { return ADUnitIds::Get().Rewarded; }

}  // namespace

void RewardADController::RegisterCallbacks() { RegisterCallbacksFor(AdFormat::Rewarded); }

void RewardADController::UnregisterCallbacks() { UnregisterCallbacksFor(AdFormat::Rewarded); }

bool RewardADController::IsReady() const { return AdMediationService::Instance().IsReady(AdFormat::Rewarded, Unit()); }

std::string RewardADController::LocalTimeWithOffset() {
    const int offset = plat::engine::Time::LocalUtcOffsetSeconds();
    // The sign is split off first, since dividing a negative offset would put a minus into both
    // fields: -12600 s gives 210 minutes, then 3 and 30, so "-03:30".
    const int minutes = std::abs(offset) / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return LocalClock::Format(LocalClock::Now(), "%Y-%m-%dT%H:%M:%S") + zone;
}

void RewardADController::Load() {
    // Emptied at every load, so a value set on these two fields between loads is not sent.
    Extra.UserId.clear();
    Extra.CustomData.clear();
    auto& service = AdMediationService::Instance();
    service.LoadRewarded(Unit(), Extra);
    service.SetCustomAdInfo(Unit(), {{CustomInfoKey, CustomInfoValue}, {CustomInfoTimeKey, LocalTimeWithOffset()}});
}

void RewardADController::Show() {
    if (IsReady()) {
        AdMediationService::Instance().Show(AdFormat::Rewarded, Unit(), ShowScene);
        return;
    }
    // Same event and int payload as a failed show, so the asker needs only one failure path.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, Placement);
    GameUtil::ShowPrompt(NoAdPromptId);
}

void RewardADController::RetryWithBackoff() {
    ADRetry::Schedule(RetryCount, TimerId, RetryMaxExponent, [] { Instance().Load(); });
}

void RewardADController::CancelRetry() { ADRetry::Cancel(TimerId); }

void RewardADController::OnLoaded(const std::string&, const AdDictionary&) {
    // The next failure starts again from the shortest delay.
    RetryCount = 0;
    CancelRetry();
}

void RewardADController::OnLoadFailed(const std::string&, const AdDictionary& info) {
    ADCallbackUtil::Log(LogTag, info);
    AttributionManager::Instance().SendAdLoadFail(ADType::Reward, Placement, ADCallbackUtil::GetSourceName(info),
                                                  ADCallbackUtil::GetErrorCode(info));
    // Without a retry the next load would wait for a close or a show failure, which cannot come while
    // nothing is loaded: every later request would fail.
    RetryWithBackoff();
}

void RewardADController::OnImpression(const std::string&, const AdDictionary& info) {
    ADCallbackUtil::Log(LogTag, info);
    const std::string source = ADCallbackUtil::GetSourceName(info);
    const double revenue = ADCallbackUtil::ParseRevenue(info);
    // Display and revenue go out as two reports with the same figures, zero revenue included.
    AttributionManager::Instance().SendAdDisplay(ADType::Reward, Placement, source, revenue);
    AttributionManager::Instance().SendAdRevenue(ADType::Reward, Placement, source, revenue);
}

void RewardADController::OnShowFailed(const std::string&, const AdDictionary& info, const AdDictionary& error) {
    AttributionManager::Instance().SendAdShowFail(ADType::Reward, Placement, ADCallbackUtil::GetSourceName(info),
                                                  ADCallbackUtil::GetErrorCode(error));
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, Placement);
    Load();
}

void RewardADController::OnClicked(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdClick(ADType::Reward, Placement, ADCallbackUtil::GetSourceName(info));
}

void RewardADController::OnClosed(const std::string&, const AdDictionary& info) {
    ADCallbackUtil::Log(LogTag, info);
    Load();
    // The placement is passed by value and kept in the coroutine: if 3 closes and a new request
    // sets Placement to 5 before it resumes, 3 is still the one reported. Forget lets the task run
    // on without anyone awaiting it.
    BroadcastSuccessOnMainThread(Placement).Forget();
}

plat::async::Task RewardADController::BroadcastSuccessOnMainThread(int placement) {
    // The broadcast has to stay below this line, so that listeners run on the main thread.
    co_await plat::services::ServiceDispatcher::ResumeOnMainThread();
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultSucess, placement);
}

// Logs only: the close already grants the reward, and a success broadcast here would grant it a
// second time.
void RewardADController::OnReward(const std::string&, const AdDictionary& info) { ADCallbackUtil::Log(LogTag, info); }

void RewardADController::Reset() {
    CancelRetry();
    Extra = {};
    CustomMap.clear();
    SpareMap.clear();
    RetryCount = 0;
    Placement = 0;
}

}  // namespace seekpix
