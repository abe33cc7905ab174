/*
 * Creates the shop page and binds its state controller, top bar, counters, buttons and two goods
 * cards.
 */
#include "ui/bindings/shop/ShopPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopPanelCom> ShopPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopPanelCom>(object, "component");
}

void ShopPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GLoader>("bg");
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    // The back and setting buttons and both counters are bound as plain toolkit types, so these
    // lookups need no class from ShopPackageBinder.
    m_backButton = GetChildAs<plat::toolkit::GButton>("backButton");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    m_settingButton = GetChildAs<plat::toolkit::GButton>("settingButton");
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    m_hintCounter = GetChildAs<plat::toolkit::GLabel>("hintCounter");
    // The gold and hint cards are the same class, told apart here by child name alone.
    m_goldGoods = GetChildAs<ShopGoodsItemCom>("goldGoods");
    m_hintGoods = GetChildAs<ShopGoodsItemCom>("hintGoods");
}

}  // namespace seekpix
