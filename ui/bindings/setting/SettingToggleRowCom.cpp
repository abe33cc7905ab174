/*
 * Creates one toggle row of the setting panel, a label with an icon and title that also carries a
 * switch button.
 */
#include "ui/bindings/setting/SettingToggleRowCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<SettingToggleRowCom> SettingToggleRowCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<SettingToggleRowCom>(object, "component");
}

void SettingToggleRowCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    // Typed as SettingSwitchButtonCom so that callers reach the knob and texts without a cast.
    m_switchButton = GetChildAs<SettingSwitchButtonCom>("switchButton");
}

}  // namespace seekpix
