/*
 * Creates the add button through the toolkit's object factory and fills its typed fields from the
 * parts of the built component.
 */
#include "ui/bindings/common/ResAddButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ResAddButtonCom> ResAddButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ResAddButtonCom>(object, "component");
}

// The fields stay unset until this has run.
void ResAddButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_press = GetTransition("press");
}

}  // namespace seekpix
