/*
 * Registers creators for the Panel_Shop component classes under their URLs. From then on the
 * factory can return these classes, both for a panel asked for through CreateInstance and for the
 * components nested in it. BindAll has to run before the first shop component is created, since
 * the CreateInstance casts rely on it.
 */
#include "ui/bindings/shop/ShopPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/shop/ShopAdButtonCom.h"
#include "ui/bindings/shop/ShopBuyButtonCom.h"
#include "ui/bindings/shop/ShopGoodsItemCom.h"
#include "ui/bindings/shop/ShopPanelCom.h"
#include "ui/bindings/shop/ShopPopupPanelCom.h"
#include "ui/bindings/shop/ShopPriceLabelCom.h"
#include "ui/bindings/shop/ShopRewardItemCom.h"
#include "ui/bindings/shop/ShopRewardListCom.h"
#include "ui/bindings/shop/ShopRewardPanelCom.h"

namespace seekpix {

// Each creator makes a new shared object per call; binding its fields is left to the later
// OnConstruct.
void ShopPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopAdButtonCom::URL,
                                                            [] { return std::make_shared<ShopAdButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopPriceLabelCom::URL,
                                                            [] { return std::make_shared<ShopPriceLabelCom>(); });
    // ShopBuyButtonCom contains a ShopPriceLabelCom and is itself contained in ShopGoodsItemCom,
    // which the shop panels hold, so dropping one entry also affects the typed child lookup in the
    // class that contains it.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopBuyButtonCom::URL,
                                                            [] { return std::make_shared<ShopBuyButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopGoodsItemCom::URL,
                                                            [] { return std::make_shared<ShopGoodsItemCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopRewardItemCom::URL,
                                                            [] { return std::make_shared<ShopRewardItemCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopRewardListCom::URL,
                                                            [] { return std::make_shared<ShopRewardListCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopPanelCom::URL,
                                                            [] { return std::make_shared<ShopPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopPopupPanelCom::URL,
                                                            [] { return std::make_shared<ShopPopupPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopRewardPanelCom::URL,
                                                            [] { return std::make_shared<ShopRewardPanelCom>(); });
}

}  // namespace seekpix
