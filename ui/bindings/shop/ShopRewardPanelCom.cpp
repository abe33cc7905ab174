/*
 * Builds the reward panel through the object factory and fills its fields with its graphs, nested
 * list and show transition.
 */
#include "ui/bindings/shop/ShopRewardPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopRewardPanelCom> ShopRewardPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopRewardPanelCom>(object, "component");
}

void ShopRewardPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_panel = GetChildAs<plat::toolkit::GGraph>("panel");
    // The nested child is requested as ShopRewardListCom, so the factory has to build it as that
    // class.
    m_RewardPanel = GetChildAs<ShopRewardListCom>("RewardPanel");
    m_show = GetTransition("show");
}

}  // namespace seekpix
