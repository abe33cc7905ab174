/*
 * Tracks an interstitial with two optionals: request_, the placement still owed a completion, and
 * showing_, the placement whose ad was handed to the service. BeginRequest sets the first, Show
 * the second, and the close and show-failure callbacks compare them to decide whether the pending
 * request is settled. The two can differ, since a new request may begin while an older ad is still
 * on the screen. Loading runs beside this: OnLoaded ends a chain of retries and OnLoadFailed
 * extends it.
 */
#include "ads/formats/InterstitialADController.h"

#include "ads/ADPlacement.h"
#include "ads/ADType.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADRetry.h"
#include "ads/formats/ADUnitIds.h"
#include "core/events/EventCenter.h"
#include "platform/services/ads/AdMediationService.h"

namespace seekpix {
namespace {

using plat::services::AdDictionary;
using plat::services::AdFormat;
using plat::services::AdMediationService;

const std::string& Unit() { return ADUnitIds::Get().Interstitial; }

}  // namespace

void InterstitialADController::Init() {
    // Registered first, so that the first load's result finds its handlers.
    RegisterCallbacks();
    Load();
}

void InterstitialADController::RegisterCallbacks() { RegisterCallbacksFor(AdFormat::Interstitial); }

void InterstitialADController::UnregisterCallbacks() { UnregisterCallbacksFor(AdFormat::Interstitial); }

bool InterstitialADController::IsReady() const { return AdMediationService::Instance().IsReady(AdFormat::Interstitial, Unit()); }

void InterstitialADController::Load() { AdMediationService::Instance().LoadInterstitial(Unit(), Extra); }

void InterstitialADController::Show() {
    if (IsShowingRequest()) return;
    // With placement 3 on the screen and 5 requested, showing_ is set but differs from the
    // request, so 5 completes at once without an ad.
    if (!showing_ && IsReady()) {
        // Set before the service call, so a callback raised from inside it already finds the
        // placement. Without a pending request the last Placement stands in.
        showing_ = request_.value_or(Placement);
        AdMediationService::Instance().Show(AdFormat::Interstitial, Unit(), ShowScene);
        return;
    }
    // Nothing to show (or another ad is on the screen): the feature goes on without an ad.
    CompleteRequest();
}

void InterstitialADController::RetryWithBackoff() {
    // RetryMaxExponent caps the growth of the delay: 2^6 = 64 s.
    ADRetry::Schedule(RetryCount, TimerId, RetryMaxExponent, [] { Instance().Load(); });
}

void InterstitialADController::CancelRetry() { ADRetry::Cancel(TimerId); }

void InterstitialADController::BeginRequest(int placement) {
    // request_ holds a single placement, so overwriting it would lose the older request's
    // completion.
    CompleteRequest();
    request_ = placement;
    Placement = placement;
}

void InterstitialADController::CompleteRequest() {
    if (!request_) return;
    // Copied and cleared before the broadcast: a listener that begins another request keeps it,
    // and one that calls back here cannot send this completion twice.
    const int placement = *request_;
    request_.reset();
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, static_cast<ADPlacement>(placement), placement);
}

void InterstitialADController::OnLoaded(const std::string&, const AdDictionary&) {
    RetryCount = 0;
    EventCenter::Broadcast<ADPlacement>(EventId::AD_OnADsLoadComplete, static_cast<ADPlacement>(Placement));
    CancelRetry();
}

void InterstitialADController::OnLoadFailed(const std::string&, const AdDictionary& info) {
    ADCallbackUtil::Log(LogTag, info);
    AttributionManager::Instance().SendAdLoadFail(ADType::Interstitial, Placement, ADCallbackUtil::GetSourceName(info),
                                                  ADCallbackUtil::GetErrorCode(info));
    RetryWithBackoff();
}

void InterstitialADController::OnImpression(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdRevenue(ADType::Interstitial, Placement, ADCallbackUtil::GetSourceName(info),
                                                 ADCallbackUtil::ParseRevenue(info));
}

void InterstitialADController::OnShowFailed(const std::string&, const AdDictionary& info, const AdDictionary& error) {
    AttributionManager::Instance().SendAdShowFail(ADType::Interstitial, Placement, ADCallbackUtil::GetSourceName(info),
                                                  ADCallbackUtil::GetErrorCode(error));
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, Placement);
    // The failed show was the pending request's own (an older request's was completed when this one began).
    const bool ownRequest = !showing_ || showing_ == request_;
    // Cleared only after the comparison above, because an empty showing_ makes a failure count as
    // the request's own.
    showing_.reset();
    if (ownRequest) CompleteRequest();
}

void InterstitialADController::OnClicked(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdClick(ADType::Interstitial, Placement, ADCallbackUtil::GetSourceName(info));
}

void InterstitialADController::OnClosed(const std::string&, const AdDictionary&) {
    const int shown = showing_.value_or(Placement);
    showing_.reset();
    // Deliberately of the placement's own type: the ad proxy counts shows heard with an int, so this reaches
    // nobody and interstitials stay uncounted.
    EventCenter::Broadcast<ADPlacement>(EventId::AD_ADShowResultSucess, static_cast<ADPlacement>(Placement));
    // With 3 closing and 5 pending neither branch runs, and 5 stays pending for its own Show.
    if (request_ == shown) {
        CompleteRequest();
    } else if (!request_) {
        // A show nobody asked the popup for (a direct request): its asker hears the close all the same.
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, static_cast<ADPlacement>(shown), shown);
    }
    Load();
}

// A pending request is dropped here without its completion event, and the callbacks stay
// registered.
void InterstitialADController::Reset() {
    CancelRetry();
    Extra = {};
    CustomMap.clear();
    SpareMap.clear();
    RetryCount = 0;
    Placement = 0;
    request_.reset();
    showing_.reset();
}

}  // namespace seekpix
