#include "ui/bindings/setting/PopupButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<PopupButtonCom> PopupButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<PopupButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void PopupButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
}

}  // namespace seekpix
