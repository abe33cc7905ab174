/*
 * Creates the LockTabButton component and binds its button controller, background and two icon
 * images during construction.
 */
#include "ui/bindings/mainview/LockTabButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LockTabButtonCom> LockTabButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LockTabButtonCom>(object, "component");
}

void LockTabButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    // The on and off icons are separate children, so both stay reachable whichever one is showing.
    m_iconOn = GetChildAs<plat::toolkit::GImage>("iconOn");
    m_iconOff = GetChildAs<plat::toolkit::GImage>("iconOff");
}

}  // namespace seekpix
