#pragma once
// The shop module: the Shop page of the main menu (ShopMediator), the shop popup over a level
// (ShopPopupMediator) and a list of rewards nothing opens (ShopRewardMediator). Each is built on its build
// event and removed by name on its close event, so the next build makes a new one.
//
// Shop_BuildShopMediator carries a ShopOpenType, Shop_BuildShopPopupMediator a UserResourceType.
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/mainview/UserResourceType.h"
#include "game/shop/ShopOpenType.h"
#include "game/shop/ShopProxy.h"

namespace seekpix {

class ShopFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "ShopFacade";

    ShopFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildShopMediator(ShopOpenType type);
    void OnCloseShopMediator();
    void OnBuildShopRewardsMediator();
    void OnCloseShopRewardsMediator();
    void OnBuildShopPopupMediator(UserResourceType resource);
    void OnCloseShopPopupMediator();

private:
    std::shared_ptr<ShopProxy> proxy_;
};

}  // namespace seekpix
