#include "ads/formats/BannerADController.h"

#include "ads/ADType.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADRetry.h"
#include "ads/formats/ADUnitIds.h"
#include "platform/engine/Screen.h"
#include "platform/services/ads/AdMediationService.h"

namespace seekpix {
namespace {

using plat::services::AdDictionary;
using plat::services::AdFormat;
using plat::services::AdMediationService;

const std::string& Unit() { return ADUnitIds::Get().Banner; }

}  // namespace

void BannerADController::Init() {
    Extra.X = 0;
    Extra.Y = 0;
    Extra.Width = static_cast<float>(plat::engine::Screen::width());
    Extra.Height = BannerHeight;
    Extra.Anchor = plat::services::AdAnchor::BottomCenter;
    Extra.CloseAutoShow = false;
    Extra.CustomMap = CustomMap;
    RegisterCallbacks();
}

void BannerADController::RegisterCallbacks() { RegisterCallbacksFor(AdFormat::Banner); }

void BannerADController::UnregisterCallbacks() { UnregisterCallbacksFor(AdFormat::Banner); }

bool BannerADController::IsReady() const { return AdMediationService::Instance().IsReady(AdFormat::Banner, Unit()); }

void BannerADController::Load(int placement) {
    Placement = placement;
    AdMediationService::Instance().LoadBanner(Unit(), SceneId, Extra);
}

void BannerADController::Show() {
    if (IsReady()) AdMediationService::Instance().Show(AdFormat::Banner, Unit(), ShowScene);
    else Load(Placement);
}

void BannerADController::Hide() { AdMediationService::Instance().Hide(AdFormat::Banner, Unit()); }

void BannerADController::Display() {
    if (IsReady()) AdMediationService::Instance().Display(AdFormat::Banner, Unit());
}

void BannerADController::Destroy() {
    auto& service = AdMediationService::Instance();
    service.Destroy(AdFormat::Banner, Unit());
    service.ClearCallbacks(AdFormat::Banner);
    UnregisterCallbacks();
}

void BannerADController::RetryWithBackoff() {
    ADRetry::Schedule(RetryCount, TimerId, RetryMaxExponent, [] {
        auto& banner = Instance();
        banner.CancelRetry();
        banner.Load(banner.Placement);
    });
}

void BannerADController::CancelRetry() { ADRetry::Cancel(TimerId); }

void BannerADController::OnLoaded(const std::string&, const AdDictionary&) {
    RetryCount = 0;
    CancelRetry();
    Show();
}

void BannerADController::OnLoadFailed(const std::string&, const AdDictionary& info) {
    ADCallbackUtil::Log(LogTag, info);
    RetryWithBackoff();
}

void BannerADController::OnImpression(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdRevenue(ADType::Banner, Placement, ADCallbackUtil::GetSourceName(info),
                                                 ADCallbackUtil::ParseRevenue(info));
}

void BannerADController::OnClicked(const std::string&, const AdDictionary& info) {
    AttributionManager::Instance().SendAdClick(ADType::Banner, Placement, ADCallbackUtil::GetSourceName(info));
}

void BannerADController::Reset() {
    CancelRetry();
    Extra = {};
    CustomMap.clear();
    SpareMap.clear();
    SceneId.clear();
    Placement = static_cast<int>(ADPlacement::BannerAD);
    RetryCount = 0;
}

}  // namespace seekpix
