#pragma once
// The ad module: the first facade start-up registers. It owns the ad proxy and builds, opens and removes
// the pre-interstitial popup on AD_BuildLoadInterADMediator and AD_CloseLoadInterADMediator.
#include <memory>

#include "ads/ADPlacement.h"
#include "ads/ADProxy.h"
#include "core/framework/BaseFacade.h"

namespace seekpix {

class ADFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "ADFacade";

    ADFacade() : BaseFacade(NAME) {}

    std::shared_ptr<ADProxy> Proxy;

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    // A second request while the popup is open completes the first one before the popup takes the new one.
    void OnBuildLoadInterADMediator(ADPlacement placement);
    void OnCloseLoadInterADMediator();
};

}  // namespace seekpix
