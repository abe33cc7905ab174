/*
 * Opens and removes the module's two mediators in answer to events. Building looks the mediator up
 * by name and creates and registers it when there is none, so repeated builds reuse one object;
 * closing removes it, and the next build starts with a new one. The event listeners live from
 * OnRegisterModule to OnRemoveModule.
 */
#include "game/collection/ThemesFacade.h"

#include <string>

#include "core/events/EventCenter.h"
#include "game/collection/CollectionMediator.h"
#include "game/collection/DownloadMediator.h"

namespace seekpix {

ThemesFacade::ThemesFacade() : BaseFacade(NAME) {}

void ThemesFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::Collection_BuildCollectionMediator, this, &ThemesFacade::OnBuildCollectionMediator);
    EventCenter::AddListener(EventId::Collection_CloseCollectionMediator, this, &ThemesFacade::OnCloseCollectionMediator);
    EventCenter::AddListener(EventId::Collection_BuildDownloadMediator, this, &ThemesFacade::OnBuildDownloadMediator);
    EventCenter::AddListener(EventId::Collection_CloseDownloadMediator, this, &ThemesFacade::OnCloseDownloadMediator);
    proxy_ = std::make_shared<CollectionProxy>();
    RegisterProxy(proxy_);
}

// Undoes OnRegisterModule: each listener is removed with the same event and method it was added
// with, then the proxy goes by name.
void ThemesFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Collection_BuildCollectionMediator, this,
                                &ThemesFacade::OnBuildCollectionMediator);
    EventCenter::RemoveListener(EventId::Collection_CloseCollectionMediator, this,
                                &ThemesFacade::OnCloseCollectionMediator);
    EventCenter::RemoveListener(EventId::Collection_BuildDownloadMediator, this, &ThemesFacade::OnBuildDownloadMediator);
    EventCenter::RemoveListener(EventId::Collection_CloseDownloadMediator, this, &ThemesFacade::OnCloseDownloadMediator);
    RemoveProxy(CollectionProxy::NAME);
    proxy_.reset();
}

void ThemesFacade::OnBuildCollectionMediator() {
    auto mediator = std::dynamic_pointer_cast<CollectionMediator>(RetrieveMediator(CollectionMediator::NAME));
    // Also true when the name is registered to an object of another type, since the cast then
    // gives null.
    if (!mediator) {
        mediator = std::make_shared<CollectionMediator>();
        RegisterMediator(mediator);
    }
    // Runs for a reused mediator too, which is how a repeated build refreshes the list. The
    // broadcast follows, so the main menu receives a mediator that has been told to open.
    mediator->Open();
    // The main menu puts the view into its Pictures page.
    EventCenter::Broadcast<std::string, std::shared_ptr<BaseMediator>>(EventId::MainView_OnBuildBannerPanel,
                                                                       CollectionMediator::NAME, mediator);
}

void ThemesFacade::OnCloseCollectionMediator() { RemoveMediator(CollectionMediator::NAME); }

void ThemesFacade::OnBuildDownloadMediator(std::shared_ptr<Beauty> picture) {
    auto mediator = std::dynamic_pointer_cast<DownloadMediator>(RetrieveMediator(DownloadMediator::NAME));
    if (!mediator) {
        mediator = std::make_shared<DownloadMediator>();
        RegisterMediator(mediator);
    }
    // The picture goes in before Open because the preview draws it while being shown. A reused
    // mediator gets the new picture in place of the last one.
    mediator->SetPicture(std::move(picture));
    mediator->Open();
}

void ThemesFacade::OnCloseDownloadMediator() { RemoveMediator(DownloadMediator::NAME); }

}  // namespace seekpix
