/*
 * Creates the MainPlainButton component, a toolkit button whose one extra binding is its button
 * controller, looked up after the base class has been constructed.
 */
#include "ui/bindings/mainview/MainPlainButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPlainButtonCom> MainPlainButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainPlainButtonCom>(object, "component");
}

void MainPlainButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
}

}  // namespace seekpix
