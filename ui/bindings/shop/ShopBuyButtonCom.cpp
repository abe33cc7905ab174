#include "ui/bindings/shop/ShopBuyButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopBuyButtonCom> ShopBuyButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<ShopBuyButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void ShopBuyButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<ShopPriceLabelCom>("title");
}

}  // namespace seekpix
