/*
 * Creates the icon and text label that ShopBuyButtonCom uses as its title.
 */
#include "ui/bindings/shop/ShopPriceLabelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopPriceLabelCom> ShopPriceLabelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopPriceLabelCom>(object, "component");
}

// Before this runs, a label made by the factory's creator holds null in both fields.
void ShopPriceLabelCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
