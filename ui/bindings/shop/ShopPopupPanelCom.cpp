/*
 * Creates the shop popup, a smaller counterpart of the shop page with one counter and one goods
 * card.
 */
#include "ui/bindings/shop/ShopPopupPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopPopupPanelCom> ShopPopupPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopPopupPanelCom>(object, "component");
}

void ShopPopupPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_closeButton = GetChildAs<plat::toolkit::GButton>("closeButton");
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    // Same card class as on the shop page, so ShopGoodsItemCom must be registered before the popup
    // is built too.
    m_goldGoods = GetChildAs<ShopGoodsItemCom>("goldGoods");
}

}  // namespace seekpix
