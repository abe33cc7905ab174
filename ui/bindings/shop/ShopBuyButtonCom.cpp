/*
 * Creates the buy button of a goods card and binds its controller, background and price label.
 */
#include "ui/bindings/shop/ShopBuyButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopBuyButtonCom> ShopBuyButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopBuyButtonCom>(object, "component");
}

void ShopBuyButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    // The title is a nested label component with its own icon and text, not a plain text field.
    m_title = GetChildAs<ShopPriceLabelCom>("title");
}

}  // namespace seekpix
