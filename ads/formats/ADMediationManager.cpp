#include "ads/formats/ADMediationManager.h"

#include <fmt/format.h>

#include "ads/analytics/AppEventsReporter.h"
#include "ads/formats/ADCallbackUtil.h"
#include "ads/formats/ADUnitIds.h"
#include "ads/formats/InterstitialADController.h"
#include "ads/formats/RewardADController.h"
#include "config/tables/BeautyConfig.h"
#include "core/assets/ResourceManager.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Debug.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/services/analytics/AttributionService.h"

namespace seekpix {

void ADMediationManager::StartSdk() {
    auto& service = plat::services::AdMediationService::Instance();
    service.AddInitFinishedHandler([](bool success) { Instance().OnInitFinish(success); });
    service.SetCustomMap(CustomMap);
    service.SetPictureSource([](std::uint32_t n) { return Instance().PictureForShow(n); });
    service.Initialize(ADUnitIds::Get().AppId);
    service.AddGlobalImpressionHandler([](const plat::services::AdDictionary& info) { Instance().OnGlobalAdImpression(info); });
}

void ADMediationManager::OnInitFinish(bool success) {
    plat::engine::Debug::LogError(fmt::format(InitLogFormat, success));
    if (!success) return;
    auto& rewarded = RewardADController::Instance();
    rewarded.RegisterCallbacks();
    rewarded.Load();
    InterstitialADController::Instance().Init();
}

void ADMediationManager::ShowAd(ADPlacement, ADType type) {
    switch (type) {
        case ADType::Interstitial: InterstitialADController::Instance().Show(); break;
        case ADType::Reward: RewardADController::Instance().Show(); break;
        default: break;
    }
}

void ADMediationManager::OnGlobalAdImpression(const plat::services::AdDictionary& info) {
    plat::engine::Debug::LogError(ImpressionLogPrefix + info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!info.is_object()) {
        plat::engine::Debug::LogError(NoInfoText);
        return;
    }
    const auto value = ADCallbackUtil::GetValue(info, ADCallbackUtil::RevenueKey);
    if (value.is_null()) {
        plat::engine::Debug::LogError(NoRevenueText);
        return;
    }
    double perThousand = 0;
    if (!ADCallbackUtil::ParseDecimal(value.is_string() ? value.get<std::string>() : value.dump(), perThousand)) {
        plat::engine::Debug::LogError(BadRevenueText);
        return;
    }
    const double revenue = perThousand / 1000;
    if (revenue > 0) {
        plat::services::AttributionService::Instance().LogAdRevenue(
            {AdPlatform, AppEventsReporter::AdRevenueCurrency, revenue});
        return;
    }
    plat::engine::Debug::LogError(NoPositiveRevenueText + std::to_string(revenue));
}

std::shared_ptr<const plat::engine::Texture2D> ADMediationManager::PictureForShow(std::uint32_t showNumber) {
    std::string path;
    try {
        const auto& rows = BeautyConfig::Instance().GetAll();
        if (rows.empty()) return nullptr;
        const auto& row = *(rows.begin() + static_cast<std::ptrdiff_t>(showNumber % rows.size()));
        path = PathConfig::Format(PathConfig::BeautySpriteFormat, row->PictureName);
    } catch (const std::exception& error) {
        // The ad shows without a picture of the game rather than not at all.
        plat::engine::Debug::LogWarning(std::string("No picture for the ad: ") + error.what());
        return nullptr;
    }
    // Each picture is loaded once, found or not: an ad shows often, and the resource layer counts every load
    // and reports every miss.
    const auto [it, added] = pictures_.try_emplace(path);
    if (added) it->second = ResourceManager::Instance().LoadAsset<plat::engine::Texture2D>(path);
    return it->second;
}

}  // namespace seekpix
