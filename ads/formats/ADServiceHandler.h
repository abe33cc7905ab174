#pragma once
// Base of the ad format controllers: what the mediation service tells them about their format's ads, each
// with the ad unit's id and the service's info dictionary (a show failure and the failure of one network
// layer also with an error dictionary). A controller overrides what it handles; the rest does nothing.
#include <string>

#include "platform/services/ads/AdDictionary.h"
#include "platform/services/ads/AdFormat.h"

namespace seekpix {

class ADServiceHandler {
public:
    virtual ~ADServiceHandler() = default;

    virtual void OnLoaded(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnLoadFailed(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnImpression(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnShowFailed(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/,
                              const plat::services::AdDictionary& /*error*/) {}
    virtual void OnClicked(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnClosed(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnReward(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/) {}
    virtual void OnOneLayerLoadFailed(const std::string& /*unitId*/, const plat::services::AdDictionary& /*info*/,
                                      const plat::services::AdDictionary& /*error*/) {}

protected:
    // The service's callbacks of the format, in its order (loaded, load failed, impression, show failed,
    // clicked, closed, reward for rewarded ads, one-layer load failed), go to this handler. The controllers
    // live for the whole process, so the service may hold them.
    void RegisterCallbacksFor(plat::services::AdFormat format);
    void UnregisterCallbacksFor(plat::services::AdFormat format);
};

}  // namespace seekpix
