/*
 * Opens and closes the shop's screens in answer to events and owns the module's ShopProxy. Each
 * build handler first looks for a registered mediator and creates one only if there is none, then
 * sets what the screen should show and calls Open(). Close handlers remove the mediator by name.
 * Listeners are attached and detached in matching pairs as the module is registered and removed.
 */
#include "game/shop/ShopFacade.h"

#include <string>

#include "core/events/EventCenter.h"
#include "game/shop/ShopMediator.h"
#include "game/shop/ShopPopupMediator.h"
#include "game/shop/ShopRewardMediator.h"

namespace seekpix {

ShopFacade::ShopFacade() : BaseFacade(NAME) {}

void ShopFacade::OnRegisterModule() {
    EventCenter::AddListener(EventId::Shop_BuildShopMediator, this, &ShopFacade::OnBuildShopMediator);
    EventCenter::AddListener(EventId::Shop_CloseShopMediator, this, &ShopFacade::OnCloseShopMediator);
    EventCenter::AddListener(EventId::Shop_BuildShopRewardsMediator, this, &ShopFacade::OnBuildShopRewardsMediator);
    EventCenter::AddListener(EventId::Shop_CloseShopRewardsMediator, this, &ShopFacade::OnCloseShopRewardsMediator);
    EventCenter::AddListener(EventId::Shop_BuildShopPopupMediator, this, &ShopFacade::OnBuildShopPopupMediator);
    EventCenter::AddListener(EventId::Shop_CloseShopPopupMediator, this, &ShopFacade::OnCloseShopPopupMediator);
    // The facade shares ownership of the proxy with whatever RegisterProxy keeps, so
    // OnRemoveModule drops both: by name and through proxy_.
    proxy_ = std::make_shared<ShopProxy>();
    RegisterProxy(proxy_);
}

void ShopFacade::OnRemoveModule() {
    EventCenter::RemoveListener(EventId::Shop_BuildShopMediator, this, &ShopFacade::OnBuildShopMediator);
    EventCenter::RemoveListener(EventId::Shop_CloseShopMediator, this, &ShopFacade::OnCloseShopMediator);
    EventCenter::RemoveListener(EventId::Shop_BuildShopRewardsMediator, this, &ShopFacade::OnBuildShopRewardsMediator);
    EventCenter::RemoveListener(EventId::Shop_CloseShopRewardsMediator, this, &ShopFacade::OnCloseShopRewardsMediator);
    EventCenter::RemoveListener(EventId::Shop_BuildShopPopupMediator, this, &ShopFacade::OnBuildShopPopupMediator);
    EventCenter::RemoveListener(EventId::Shop_CloseShopPopupMediator, this, &ShopFacade::OnCloseShopPopupMediator);
    RemoveProxy(ShopProxy::NAME);
    proxy_.reset();
}

namespace {

// Finds the mediator registered under M::NAME as its own type. The result is null when none is
// registered or it is of another type, and the build handlers then create a new one.
template <class M>
std::shared_ptr<M> Registered(BaseFacade& facade) {
    return std::dynamic_pointer_cast<M>(facade.RetrieveMediator(M::NAME));
}

}  // namespace

// The event's template arguments are written out because the name is a const char* and the
// mediator a ShopMediator pointer; they go out as std::string and BaseMediator pointer, the types
// given for this event.
void ShopFacade::OnBuildShopMediator(ShopOpenType type) {
    auto mediator = Registered<ShopMediator>(*this);
    if (!mediator) {
        mediator = std::make_shared<ShopMediator>();
        RegisterMediator(mediator);
    }
    // Set on every build and before Open(), so a reused mediator does not open with the type of
    // the previous call.
    mediator->OpenType = type;
    mediator->Open();
    // Only the main mode lives in the main menu's Shop page.
    if (type == ShopOpenType::Main)
        EventCenter::Broadcast<std::string, std::shared_ptr<BaseMediator>>(EventId::MainView_OnBuildBannerPanel,
                                                                           ShopMediator::NAME, mediator);
}

void ShopFacade::OnCloseShopMediator() { RemoveMediator(ShopMediator::NAME); }

void ShopFacade::OnBuildShopRewardsMediator() {
    auto mediator = Registered<ShopRewardMediator>(*this);
    if (mediator) {
        // Only a reused mediator is made visible here; Open() follows for both a new and a reused
        // one.
        mediator->SetViewVisible(true);
    } else {
        mediator = std::make_shared<ShopRewardMediator>();
        RegisterMediator(mediator);
    }
    mediator->Open();
}

void ShopFacade::OnCloseShopRewardsMediator() { RemoveMediator(ShopRewardMediator::NAME); }

void ShopFacade::OnBuildShopPopupMediator(UserResourceType resource) {
    auto mediator = Registered<ShopPopupMediator>(*this);
    if (!mediator) {
        mediator = std::make_shared<ShopPopupMediator>();
        RegisterMediator(mediator);
    }
    // Runs for new and reused popups alike, so a hidden one comes back.
    mediator->SetViewVisible(true);
    // Assigned before Open(), so the popup opens with the resource of this event and not an
    // earlier one.
    mediator->Resource = resource;
    mediator->Open();
}

void ShopFacade::OnCloseShopPopupMediator() { RemoveMediator(ShopPopupMediator::NAME); }

}  // namespace seekpix
