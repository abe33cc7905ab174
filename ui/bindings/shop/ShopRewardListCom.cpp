/*
 * Builds the component through the toolkit's object factory, which leads to OnConstruct, where the
 * controller and children are looked up and kept in the public fields.
 */
#include "ui/bindings/shop/ShopRewardListCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ShopRewardListCom> ShopRewardListCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ShopRewardListCom>(object, "component");
}

void ShopRewardListCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    // These strings have to match the names in the UI package, so a renamed element needs the same
    // change here.
    m_RewardState = GetController("RewardState");
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_panelBg = GetChildAs<plat::toolkit::GImage>("panelBg");
    m_titleBg = GetChildAs<plat::toolkit::GImage>("titleBg");
    m_RewardList = GetChildAs<plat::toolkit::GList>("RewardList");
}

}  // namespace seekpix
