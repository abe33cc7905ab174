/*
 * Builds the button through the object factory and fills its fields by child name, so a child
 * renamed in the package must be renamed here too.
 */
#include "ui/bindings/cardlist/CardActionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CardActionButtonCom> CardActionButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CardActionButtonCom>(object, "component");
}

void CardActionButtonCom::OnConstruct() {
    // The base button finishes its own construction before the parts are looked up.
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
}

}  // namespace seekpix
