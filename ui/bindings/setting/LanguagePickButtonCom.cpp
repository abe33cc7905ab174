/*
 * Creates the LanguagePickButton component and binds its controller and background during
 * construction. LanguagePickPanelCom fetches its confirm button as this class.
 */
#include "ui/bindings/setting/LanguagePickButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguagePickButtonCom> LanguagePickButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LanguagePickButtonCom>(object, "component");
}

void LanguagePickButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
}

}  // namespace seekpix
