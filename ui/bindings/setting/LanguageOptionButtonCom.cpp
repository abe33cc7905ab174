#include "ui/bindings/setting/LanguageOptionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguageOptionButtonCom> LanguageOptionButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<LanguageOptionButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void LanguageOptionButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_stateController = GetController("stateController");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_iconLoader = GetChildAs<plat::toolkit::GLoader>("iconLoader");
    m_nameText = GetChildAs<plat::toolkit::GTextField>("nameText");
    m_check = GetChildAs<plat::toolkit::GImage>("check");
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
}

}  // namespace seekpix
