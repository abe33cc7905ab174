/*
 * Obtains the icon button from the object factory; its OnConstruct lets GButton finish first, then
 * looks up the controller, the background image and the press transition by name.
 */
#include "ui/bindings/common/CommonIconButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CommonIconButtonCom> CommonIconButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CommonIconButtonCom>(object, "component");
}

void CommonIconButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_press = GetTransition("press");
}

}  // namespace seekpix
