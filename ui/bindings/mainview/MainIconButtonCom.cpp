/*
 * Creates the MainIconButton component and binds its controller and icon during construction.
 */
#include "ui/bindings/mainview/MainIconButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainIconButtonCom> MainIconButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainIconButtonCom>(object, "component");
}

void MainIconButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    // The icon is a loader rather than a fixed image, so its content can be set at run time.
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
}

}  // namespace seekpix
