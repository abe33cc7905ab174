/*
 * Creates the action button through the toolkit's object factory and fills its typed fields from
 * the built component; FinishPanelCom uses this one class for both its home and its next button.
 */
#include "ui/bindings/finish/FinishActionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<FinishActionButtonCom> FinishActionButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<FinishActionButtonCom>(object, "component");
}

void FinishActionButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    // Transitions have their own lookup, separate from children and controllers.
    m_press = GetTransition("press");
}

}  // namespace seekpix
