/*
 * Creates the icon button through the toolkit's object factory and fills its controller and image
 * fields.
 */
#include "ui/bindings/game/GameIconButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<GameIconButtonCom> GameIconButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<GameIconButtonCom>(object, "component");
}

void GameIconButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    // The binding covers just the "iconOn" image; there is no field for an opposite state.
    m_iconOn = GetChildAs<plat::toolkit::GImage>("iconOn");
}

}  // namespace seekpix
