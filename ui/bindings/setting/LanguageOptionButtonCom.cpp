/*
 * Creates the LanguageOptionButton component and binds its icon, name text, check mark, frame and
 * background during construction.
 */
#include "ui/bindings/setting/LanguageOptionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguageOptionButtonCom> LanguageOptionButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LanguageOptionButtonCom>(object, "component");
}

void LanguageOptionButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    // The controller here is named stateController, not button as in the other button bindings, so
    // the lookup must use that name.
    m_stateController = GetController("stateController");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_iconLoader = GetChildAs<plat::toolkit::GLoader>("iconLoader");
    m_nameText = GetChildAs<plat::toolkit::GTextField>("nameText");
    m_check = GetChildAs<plat::toolkit::GImage>("check");
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
}

}  // namespace seekpix
