/*
 * Creates the MainPlayButton component and binds its controller, background and title text during
 * construction. MainViewPanelCom fetches its play button as this class.
 */
#include "ui/bindings/mainview/MainPlayButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPlayButtonCom> MainPlayButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainPlayButtonCom>(object, "component");
}

void MainPlayButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
