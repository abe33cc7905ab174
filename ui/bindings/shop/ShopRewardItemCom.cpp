/*
 * Creates a reward item and binds its state controller, background, icon loader and amount text.
 */
#include "ui/bindings/shop/ShopRewardItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopRewardItemCom> ShopRewardItemCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    // A plain toolkit component would fail this cast, which is why ShopPackageBinder has to
    // register the class's URL first.
    return plat::toolkit::CastObject<ShopRewardItemCom>(object, "component");
}

void ShopRewardItemCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_amount = GetChildAs<plat::toolkit::GTextField>("amount");
}

}  // namespace seekpix
