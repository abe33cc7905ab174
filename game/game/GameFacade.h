#pragma once
// The game module: registers the rules (GameProxy) and builds and closes the two game screens, the in-game
// HUD and the out-of-hearts popup, on their events.
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/game/GameMediator.h"
#include "game/game/GameProxy.h"
#include "game/game/LifeOverMediator.h"

namespace seekpix {

class GameFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "GameFacade";
    // The registration names of the two screens.
    static constexpr const char* GameMediatorName = GameMediator::NAME;
    static constexpr const char* LifeOverMediatorName = LifeOverMediator::NAME;

    GameFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildGameMediator();
    void OnCloseGameMediator();
    void OnBuildGameFailMediator();
    void OnCloseGameFailMediator();

    const std::shared_ptr<GameProxy>& Proxy() const { return gameProxy_; }

private:
    std::shared_ptr<GameProxy> gameProxy_;
};

}  // namespace seekpix
