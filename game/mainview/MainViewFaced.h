#pragma once
// The main-view module: its proxy (created on the first registration and kept), and the four screen
// controllers it builds and closes on request: the home page, the main menu, the click layer and the ready
// screen. The menu opens itself; the others are opened here.
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/mainview/MainViewProxy.h"

namespace seekpix {

class MainViewFaced : public BaseFacade {
public:
    static constexpr const char* NAME = "MainViewFaced";

    MainViewFaced() : BaseFacade(NAME) {}

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    const std::shared_ptr<MainViewProxy>& ViewProxy() const { return viewProxy; }

private:
    void OnBuildMainViewMediator();
    void OnCloseMainViewMediator();
    void OnBuildRedayMediator();
    void OnCloseRedayMediator();
    void OnBuildMainBannerMenuMediator();
    void OnCloseMainBannerMenuMediator();
    void OnBuildClickMediator();
    void OnCloseClickMediator();

    // The registered mediator of that name, or a new one, registered now.
    template <class M>
    std::shared_ptr<M> RetrieveOrRegister(const char* name);

    std::shared_ptr<MainViewProxy> viewProxy;
};

}  // namespace seekpix
