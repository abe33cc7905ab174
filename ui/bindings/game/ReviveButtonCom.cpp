/*
 * Creates the revive button through the toolkit's object factory and fills its fields.
 */
#include "ui/bindings/game/ReviveButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ReviveButtonCom> ReviveButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ReviveButtonCom>(object, "component");
}

void ReviveButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    // The title is a whole label component, so its text is at m_title->m_title.
    m_title = GetChildAs<ReviveAdLabelCom>("title");
    // The button's own icon, distinct from the label's m_adIcon.
    m_adIcon = GetChildAs<plat::toolkit::GImage>("adIcon");
}

}  // namespace seekpix
