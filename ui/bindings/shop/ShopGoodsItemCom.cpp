/*
 * Creates a goods card and binds its face controller, background, icon loader, amount text and the
 * buy and ad buttons.
 */
#include "ui/bindings/shop/ShopGoodsItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopGoodsItemCom> ShopGoodsItemCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopGoodsItemCom>(object, "component");
}

void ShopGoodsItemCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_face = GetController("face");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_goodsIcon = GetChildAs<plat::toolkit::GLoader>("goodsIcon");
    m_amountText = GetChildAs<plat::toolkit::GTextField>("amountText");
    // Both buttons are looked up on every card, whatever the face controller's current page.
    m_buyButton = GetChildAs<ShopBuyButtonCom>("buyButton");
    m_adButton = GetChildAs<ShopAdButtonCom>("adButton");
}

}  // namespace seekpix
