/*
 * Requests a bottom-anchored native ad as wide as the UI root and passes the outcome of the load
 * on as a single bool event. Load rebuilds Extra from scratch, results come back through the
 * registered callbacks, and a failure arms a one-shot timer that loads again. Show and Display
 * check readiness first, while Hide and Destroy go straight to the service. TimerId holds the
 * waiting retry, which a success, a further failure or Reset cancels.
 */
#include "ads/formats/NativeADController.h"

#include <fmt/format.h>

#include "ads/ADType.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADRetry.h"
#include "ads/formats/ADUnitIds.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Debug.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/toolkit/GRoot.h"

namespace seekpix {
namespace {

using plat::services::AdDictionary;
using plat::services::AdFormat;
using plat::services::AdMediationService;

const std::string& Unit() { return ADUnitIds::Get().Native; }

}  // namespace

void NativeADController::Init() {
    RegisterCallbacks();
    Load(0, false);
}

void NativeADController::RegisterCallbacks() { RegisterCallbacksFor(AdFormat::Native); }

void NativeADController::UnregisterCallbacks() { UnregisterCallbacksFor(AdFormat::Native); }

bool NativeADController::IsReady() const { return AdMediationService::Instance().IsReady(AdFormat::Native, Unit()); }

void NativeADController::Load(int y, bool small) {
    // Starting from a fresh value drops whatever was written to Extra before; entries meant to
    // last belong in CustomMap, which is put in again below.
    Extra = plat::services::NativeExtra{};
    Extra.X = 0;
    Extra.Y = static_cast<float>(y);
    Extra.Width = plat::toolkit::GRoot::inst().width();
    // Init and the retry pass false and get 250; true gives 200.
    Extra.Height = static_cast<float>(small ? SmallHeight : NormalHeight);
    Extra.Anchor = plat::services::AdAnchor::BottomCenter;
    Extra.CustomMap = CustomMap;
    AdMediationService::Instance().LoadNative(Unit(), Extra);
}

void NativeADController::Show() {
    // Read once, so the logged value and the decision agree.
    const bool ready = IsReady();
    plat::engine::Debug::LogError(fmt::format(ShowLogFormat, ready));
    if (ready) AdMediationService::Instance().Show(AdFormat::Native, Unit(), ShowScene);
}

void NativeADController::Hide() { AdMediationService::Instance().Hide(AdFormat::Native, Unit()); }

void NativeADController::Display() {
    if (IsReady()) AdMediationService::Instance().Display(AdFormat::Native, Unit());
}

void NativeADController::Destroy() {
    auto& service = AdMediationService::Instance();
    service.Destroy(AdFormat::Native, Unit());
    service.ClearCallbacks(AdFormat::Native);
    UnregisterCallbacks();
}

void NativeADController::CancelRetry() { ADRetry::Cancel(TimerId); }

void NativeADController::OnLoaded(const std::string&, const AdDictionary&) {
    CancelRetry();
    EventCenter::Broadcast<bool>(EventId::AD_NativeADLoadBack, true);
}

void NativeADController::OnLoadFailed(const std::string&, const AdDictionary&) {
    EventCenter::Broadcast<bool>(EventId::AD_NativeADLoadBack, false);
    RetryCount += 1;
    // Drops a retry still waiting, so two failures 4 s apart leave one timer, due 10 s after the
    // second.
    CancelRetry();
    TimerId = TimerUtil::AddTimer(
        [] {
            auto& native = Instance();
            // This timer has fired, so its id is forgotten before Load, whose own failure may
            // store a new one.
            native.TimerId = 0;
            native.Load(0, false);
        },
        RetrySeconds, TimerUnit::Second, 1);
}

void NativeADController::OnImpression(const std::string&, const AdDictionary& info) {
    const double revenue = ADCallbackUtil::ParseRevenue(info);
    // An impression whose parsed revenue is 0 sends nothing, unlike in the interstitial and
    // rewarded controllers, which report it as it is.
    if (revenue > 0)
        AttributionManager::Instance().SendAdRevenue(ADType::Native, Placement, ADCallbackUtil::GetSourceName(info), revenue);
}

void NativeADController::OnClicked(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdClick(ADType::Native, Placement, ADCallbackUtil::GetSourceName(info));
}

void NativeADController::Reset() {
    // Comes first so that no waiting retry starts a load on the cleared controller.
    CancelRetry();
    Extra = {};
    CustomMap.clear();
    SpareMap.clear();
    SceneId.clear();
    Placement = 0;
    RetryCount = 0;
}

}  // namespace seekpix
