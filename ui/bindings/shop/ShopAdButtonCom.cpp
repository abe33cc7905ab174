/*
 * Creates the button that ShopGoodsItemCom holds as adButton and binds its controller, background,
 * title and ad icon.
 */
#include "ui/bindings/shop/ShopAdButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopAdButtonCom> ShopAdButtonCom::CreateInstance() {
    // Package and component names pick what is built, while the class comes from the URL
    // registration in ShopPackageBinder.
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopAdButtonCom>(object, "component");
}

void ShopAdButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    m_adIcon = GetChildAs<plat::toolkit::GImage>("adIcon");
}

}  // namespace seekpix
