/*
 * Turns the main-view events into screens: a build event finds or registers the mediator and opens
 * it, and a close event removes it by name. Entering the menu runs as a chain: the menu opens
 * itself, its OnShow broadcasts MainView_BuildMainViewMediator, and the handler here opens the
 * Home view and hands it back to the menu through MainView_OnBuildBannerPanel. The proxy is set up
 * before the listeners, so it is there for mediators that look it up by name.
 */
#include "game/mainview/MainViewFaced.h"

#include <string>

#include "core/events/EventCenter.h"
#include "game/mainview/ClickMediator.h"
#include "game/mainview/MainBannerMenuMediator.h"
#include "game/mainview/MainViewMediator.h"
#include "game/mainview/ReadyMediator.h"

namespace seekpix {

void MainViewFaced::OnRegisterModule() {
    // The proxy outlives the facade's removal; a facade registered later takes it over rather than
    // replacing it, which would drop a proxy that still listens.
    if (!viewProxy) viewProxy = std::dynamic_pointer_cast<MainViewProxy>(RetrieveProxy(MainViewProxy::NAME));
    // Registering the same facade again also skips this, because OnRemoveModule leaves viewProxy
    // set.
    if (!viewProxy) {
        viewProxy = std::make_shared<MainViewProxy>();
        RegisterProxy(viewProxy);
    }
    EventCenter::AddListener(EventId::MainView_BuildMainViewMediator, this, &MainViewFaced::OnBuildMainViewMediator);
    EventCenter::AddListener(EventId::MainView_CloseMainViewMediator, this, &MainViewFaced::OnCloseMainViewMediator);
    EventCenter::AddListener(EventId::MainView_BuildRedayMediator, this, &MainViewFaced::OnBuildRedayMediator);
    EventCenter::AddListener(EventId::MainView_CloseRedayMediator, this, &MainViewFaced::OnCloseRedayMediator);
    EventCenter::AddListener(EventId::MainView_BuildMainBannerMenuMediator, this,
                             &MainViewFaced::OnBuildMainBannerMenuMediator);
    EventCenter::AddListener(EventId::MainView_CloseMainBannerMenuMediator, this,
                             &MainViewFaced::OnCloseMainBannerMenuMediator);
    EventCenter::AddListener(EventId::MainView_BuildClickMediator, this, &MainViewFaced::OnBuildClickMediator);
    EventCenter::AddListener(EventId::MainView_CloseClickMediator, this, &MainViewFaced::OnCloseClickMediator);
}

// Takes out the pairs added in OnRegisterModule; an event added there needs its line here too.
// Mediators already registered are not removed here.
void MainViewFaced::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::MainView_BuildMainViewMediator, this, &MainViewFaced::OnBuildMainViewMediator);
    EventCenter::RemoveListener(EventId::MainView_CloseMainViewMediator, this, &MainViewFaced::OnCloseMainViewMediator);
    EventCenter::RemoveListener(EventId::MainView_BuildRedayMediator, this, &MainViewFaced::OnBuildRedayMediator);
    EventCenter::RemoveListener(EventId::MainView_CloseRedayMediator, this, &MainViewFaced::OnCloseRedayMediator);
    EventCenter::RemoveListener(EventId::MainView_BuildMainBannerMenuMediator, this,
                                &MainViewFaced::OnBuildMainBannerMenuMediator);
    EventCenter::RemoveListener(EventId::MainView_CloseMainBannerMenuMediator, this,
                                &MainViewFaced::OnCloseMainBannerMenuMediator);
    EventCenter::RemoveListener(EventId::MainView_BuildClickMediator, this, &MainViewFaced::OnBuildClickMediator);
    EventCenter::RemoveListener(EventId::MainView_CloseClickMediator, this, &MainViewFaced::OnCloseClickMediator);
}

// Gives back the mediator registered under the name, or creates and registers one, so a repeated
// build event reopens the same object. The name must be M's own NAME, or the lookup would miss
// what RegisterMediator stored.
template <class M>
std::shared_ptr<M> MainViewFaced::RetrieveOrRegister(const char* name) {
    if (auto existing = std::dynamic_pointer_cast<M>(RetrieveMediator(name))) return existing;
    auto created = std::make_shared<M>();
    RegisterMediator(created);
    return created;
}

void MainViewFaced::OnBuildMainViewMediator() {
    auto mediator = RetrieveOrRegister<MainViewMediator>(MainViewMediator::NAME);
    // Open comes before the broadcast because the menu attaches View() at the moment of the
    // announcement and attaches nothing when it is null. The broadcast spells out its types, since
    // deduction would give a const char* and a MainViewMediator pointer, which the menu's listener
    // does not match. On a repeated event the menu ignores the second announcement, as the key is
    // already hosted.
    mediator->Open();
    // The main menu puts the view into its Home page.
    EventCenter::Broadcast<std::string, std::shared_ptr<BaseMediator>>(EventId::MainView_OnBuildBannerPanel,
                                                                       MainViewMediator::NAME, mediator);
}

void MainViewFaced::OnCloseMainViewMediator() { RemoveMediator(MainViewMediator::NAME); }

void MainViewFaced::OnBuildRedayMediator() { RetrieveOrRegister<ReadyMediator>(ReadyMediator::NAME)->Open(); }

void MainViewFaced::OnCloseRedayMediator() { RemoveMediator(ReadyMediator::NAME); }

void MainViewFaced::OnBuildMainBannerMenuMediator() {
    // The menu opens itself once registered.
    if (!HasMediator(MainBannerMenuMediator::NAME)) RegisterMediator(std::make_shared<MainBannerMenuMediator>());
}

void MainViewFaced::OnCloseMainBannerMenuMediator() { RemoveMediator(MainBannerMenuMediator::NAME); }

void MainViewFaced::OnBuildClickMediator() { RetrieveOrRegister<ClickMediator>(ClickMediator::NAME)->Open(); }

// Once removed, the mediator is no longer found by name, so the next build event starts with a new
// one and no state is carried over.
void MainViewFaced::OnCloseClickMediator() { RemoveMediator(ClickMediator::NAME); }

}  // namespace seekpix
