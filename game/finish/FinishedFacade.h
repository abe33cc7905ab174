#pragma once
// The finish module: builds the level-complete screen on Finished_BuildFinishedMediator (the HUD sends it when
// the last item is found) and removes it on Finished_CloseFinishedMediator (the game scene is left).
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/finish/FinishedProxy.h"

namespace seekpix {

class FinishedFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "FinishedFacade";

    FinishedFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildFinishedMediator();
    void OnCloseFinishedMediator();

private:
    std::shared_ptr<FinishedProxy> proxy_;
};

}  // namespace seekpix
