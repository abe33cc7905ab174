/*
 * Obtains the button from the object factory and, after the GButton part has been constructed,
 * caches its controller, background image and press transition by name for later use.
 */
#include "ui/bindings/common/CommonAnimButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CommonAnimButtonCom> CommonAnimButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CommonAnimButtonCom>(object, "component");
}

void CommonAnimButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_press = GetTransition("press");
}

}  // namespace seekpix
