#include "ui/bindings/mainview/MainPlayButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPlayButtonCom> MainPlayButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<MainPlayButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void MainPlayButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
