/*
 * Creates the main menu's view and binds its page list, tab bar, four tab buttons, controllers and
 * intro transitions during construction.
 */
#include "ui/bindings/mainview/MainBannerMenuPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainBannerMenuPanelCom> MainBannerMenuPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainBannerMenuPanelCom>(object, "component");
}

void MainBannerMenuPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_page = GetController("page");
    m_introState = GetController("introState");
    m_pageList = GetChildAs<plat::toolkit::GList>("pageList");
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_tabBar = GetChildAs<plat::toolkit::GGraph>("tabBar");
    m_tabLine = GetChildAs<plat::toolkit::GImage>("tabLine");
    // Each tab is fetched as its own binding class, which relies on MainViewPackageBinder having
    // registered that class before this panel is built; otherwise the child would not be of the
    // requested type.
    m_homeTab = GetChildAs<HomeTabButtonCom>("homeTab");
    m_shopTab = GetChildAs<ShopTabButtonCom>("shopTab");
    m_lockTab = GetChildAs<LockTabButtonCom>("lockTab");
    m_picturesTab = GetChildAs<PicturesTabButtonCom>("picturesTab");
    m_intro = GetTransition("intro");
    m_introDelayed = GetTransition("introDelayed");
}

}  // namespace seekpix
