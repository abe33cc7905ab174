/*
 * Creates the button that LanguageSetPanelCom and SettingPanelCom hold as closeButton, and binds
 * its controller and background.
 */
#include "ui/bindings/setting/PopupButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<PopupButtonCom> PopupButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<PopupButtonCom>(object, "component");
}

// Also runs for close buttons nested in a panel, which the toolkit builds without CreateInstance.
void PopupButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
}

}  // namespace seekpix
