/*
 * Creates a language list row through the toolkit's factory and, once the toolkit constructs it,
 * looks up its controller and children.
 */
#include "ui/bindings/setting/LanguageSetItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguageSetItemCom> LanguageSetItemCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LanguageSetItemCom>(object, "component");
}

// Until this runs the four fields are null shared pointers, even on an existing instance.
void LanguageSetItemCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_check = GetChildAs<plat::toolkit::GImage>("check");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
