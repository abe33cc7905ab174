/*
 * Creates the setting panel and binds its parts, among them four toggle rows and the language
 * entry, which are components with classes of their own.
 */
#include "ui/bindings/setting/SettingPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<SettingPanelCom> SettingPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<SettingPanelCom>(object, "component");
}

void SettingPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_panelBg = GetChildAs<plat::toolkit::GImage>("panelBg");
    m_closeButton = GetChildAs<PopupButtonCom>("closeButton");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    // The four rows share one class and are told apart here by child name; each binds its own
    // icon, title and switch in SettingToggleRowCom::OnConstruct.
    m_row1 = GetChildAs<SettingToggleRowCom>("row1");
    m_row2 = GetChildAs<SettingToggleRowCom>("row2");
    m_row3 = GetChildAs<SettingToggleRowCom>("row3");
    m_row4 = GetChildAs<SettingToggleRowCom>("row4");
    m_languageEntry = GetChildAs<SettingLanguageLabelCom>("languageEntry");
    m_show = GetTransition("show");
}

}  // namespace seekpix
