#include "ui/bindings/shop/ShopRewardItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopRewardItemCom> ShopRewardItemCom::CreateInstance() {
    return plat::toolkit::CastObject<ShopRewardItemCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void ShopRewardItemCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_amount = GetChildAs<plat::toolkit::GTextField>("amount");
}

}  // namespace seekpix
