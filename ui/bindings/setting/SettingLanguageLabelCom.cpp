/*
 * Creates the label that SettingPanelCom holds as languageEntry and binds its background, icon
 * loader and title text.
 */
#include "ui/bindings/setting/SettingLanguageLabelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<SettingLanguageLabelCom> SettingLanguageLabelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    // The cast expects SettingPackageBinder::BindAll to have run, since the factory otherwise has
    // no link from the URL to this class.
    return plat::toolkit::CastObject<SettingLanguageLabelCom>(object, "component");
}

void SettingLanguageLabelCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
