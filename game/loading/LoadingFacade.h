#pragma once
// The loading module: builds the curtain on Loading_BuildLoadingMediator (its mode) and the network-wait
// overlay on Loading_BuildNetLoadingMediator, and removes each on its close event. A curtain requested while
// one is up is reused with the new mode and plays its in-transition again.
#include "core/framework/BaseFacade.h"
#include "game/loading/LoadingType.h"

namespace seekpix {

class LoadingFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "LoadingFacade";

    LoadingFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildLoadingMediator(LoadingType type);
    void OnCloseLoadingMediator();
    void OnBuildNetLoadingMediator();
    void OnCloseNetLoadingMediator();
};

}  // namespace seekpix
