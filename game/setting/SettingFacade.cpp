/*
 * Turns the settings module's build and close events into registering and removing mediators by
 * name. OnRegisterModule attaches the listeners and then adds the language proxy, which
 * LanguageSetMediator retrieves by name when it loads its data. OnRemoveModule undoes both. The
 * facade keeps no pointers to its mediators, so the registry decides whether a popup already
 * exists.
 */
#include "game/setting/SettingFacade.h"

#include "core/events/EventCenter.h"
#include "game/setting/LanguageMediator.h"
#include "game/setting/LanguageSetMediator.h"
#include "game/setting/SettingMediator.h"
#include "game/setting/SettingViewPorxy.h"

namespace seekpix {

SettingFacade::SettingFacade() : BaseFacade(NAME) {}

void SettingFacade::OnRegisterModule() {
    // Each listener here needs its counterpart in OnRemoveModule with the same event, object and
    // method; a listener left behind would still point at this facade.
    EventCenter::AddListener(EventId::Setting_BuildSettingViewMediator, this, &SettingFacade::OnBuildSettingViewMediator);
    EventCenter::AddListener(EventId::Setting_CloseSettingViewMediator, this, &SettingFacade::OnCloseSettingViewMediator);
    EventCenter::AddListener(EventId::Setting_BuildLanguageMediator, this, &SettingFacade::OnBuildLanguageMediator);
    EventCenter::AddListener(EventId::Setting_CloseLanguageViewMediator, this, &SettingFacade::OnCloseLanguageViewMediator);
    EventCenter::AddListener(EventId::Setting_BuildLanguageSetMediator, this, &SettingFacade::OnBuildLanguageSetMediator);
    EventCenter::AddListener(EventId::Setting_CloseLanguageSetMediator, this, &SettingFacade::OnCloseLanguageSetMediator);
    RegisterProxy(std::make_shared<SettingViewPorxy>());
}

void SettingFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Setting_BuildSettingViewMediator, this, &SettingFacade::OnBuildSettingViewMediator);
    EventCenter::RemoveListener(EventId::Setting_CloseSettingViewMediator, this, &SettingFacade::OnCloseSettingViewMediator);
    EventCenter::RemoveListener(EventId::Setting_BuildLanguageMediator, this, &SettingFacade::OnBuildLanguageMediator);
    EventCenter::RemoveListener(EventId::Setting_CloseLanguageViewMediator, this, &SettingFacade::OnCloseLanguageViewMediator);
    EventCenter::RemoveListener(EventId::Setting_BuildLanguageSetMediator, this, &SettingFacade::OnBuildLanguageSetMediator);
    EventCenter::RemoveListener(EventId::Setting_CloseLanguageSetMediator, this, &SettingFacade::OnCloseLanguageSetMediator);
    RemoveProxy(SettingViewPorxy::NAME);
}

// The popups open themselves from their data step.
void SettingFacade::OnBuildSettingViewMediator() {
    // A repeated build event while the popup is registered does nothing, so its state, such as the
    // music and sound flags, is kept.
    if (!HasMediator(SettingMediator::NAME)) RegisterMediator(std::make_shared<SettingMediator>());
}

void SettingFacade::OnCloseSettingViewMediator() { RemoveMediator(SettingMediator::NAME); }

// Same rule as the settings popup: one picker at a time, and a second build event is ignored.
void SettingFacade::OnBuildLanguageMediator() {
    if (!HasMediator(LanguageMediator::NAME)) RegisterMediator(std::make_shared<LanguageMediator>());
}

void SettingFacade::OnCloseLanguageViewMediator() { RemoveMediator(LanguageMediator::NAME); }

void SettingFacade::OnBuildLanguageSetMediator() {
    // Unlike the other two, an existing list is fetched and made visible again instead of being
    // left alone; a new one gets the same SetVisible call after it is registered.
    auto mediator = std::dynamic_pointer_cast<LanguageSetMediator>(RetrieveMediator(LanguageSetMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<LanguageSetMediator>();
        RegisterMediator(mediator);
    }
    mediator->SetVisible(true);
}

void SettingFacade::OnCloseLanguageSetMediator() { RemoveMediator(LanguageSetMediator::NAME); }

}  // namespace seekpix
