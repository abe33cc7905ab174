/*
 * Creates the switch that SettingToggleRowCom holds as switchButton and binds its controller,
 * background, knob and the on and off texts.
 */
#include "ui/bindings/setting/SettingSwitchButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<SettingSwitchButtonCom> SettingSwitchButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<SettingSwitchButtonCom>(object, "component");
}

void SettingSwitchButtonCom::OnConstruct() {
    // GButton's own construction goes first, so the base part is set up before the switch's fields
    // are filled.
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_knob = GetChildAs<plat::toolkit::GImage>("knob");
    m_onText = GetChildAs<plat::toolkit::GTextField>("onText");
    m_offText = GetChildAs<plat::toolkit::GTextField>("offText");
}

}  // namespace seekpix
