/*
 * Creates the resource counter through the toolkit's object factory and fills its typed fields
 * from the built component.
 */
#include "ui/bindings/common/ResCounterCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ResCounterCom> ResCounterCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ResCounterCom>(object, "component");
}

void ResCounterCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    // The nested button is held as its own class, so its background and press transition are
    // reached through this field.
    m_addButton = GetChildAs<ResAddButtonCom>("addButton");
}

}  // namespace seekpix
