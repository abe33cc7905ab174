#include "ads/formats/ADServiceHandler.h"

#include "platform/services/ads/AdMediationService.h"

namespace seekpix {

void ADServiceHandler::RegisterCallbacksFor(plat::services::AdFormat format) {
    using plat::services::AdDictionary;
    auto& callbacks = plat::services::AdMediationService::Instance().Callbacks(format);
    callbacks.OnLoaded = [this](const std::string& u, const AdDictionary& i) { OnLoaded(u, i); };
    callbacks.OnLoadFailed = [this](const std::string& u, const AdDictionary& i) { OnLoadFailed(u, i); };
    callbacks.OnImpression = [this](const std::string& u, const AdDictionary& i) { OnImpression(u, i); };
    callbacks.OnShowFailed = [this](const std::string& u, const AdDictionary& i, const AdDictionary& e) {
        OnShowFailed(u, i, e);
    };
    callbacks.OnClicked = [this](const std::string& u, const AdDictionary& i) { OnClicked(u, i); };
    callbacks.OnClosed = [this](const std::string& u, const AdDictionary& i) { OnClosed(u, i); };
    if (format == plat::services::AdFormat::Rewarded)
        callbacks.OnReward = [this](const std::string& u, const AdDictionary& i) { OnReward(u, i); };
    callbacks.OnOneLayerLoadFailed = [this](const std::string& u, const AdDictionary& i, const AdDictionary& e) {
        OnOneLayerLoadFailed(u, i, e);
    };
}

void ADServiceHandler::UnregisterCallbacksFor(plat::services::AdFormat format) {
    plat::services::AdMediationService::Instance().ClearCallbacks(format);
}

}  // namespace seekpix
