/*
 * Builds the icon button through the object factory and, after the base button's own construction,
 * stores its controller and icon loader in fields.
 */
#include "ui/bindings/story/StoryIconButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<StoryIconButtonCom> StoryIconButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<StoryIconButtonCom>(object, "component");
}

void StoryIconButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
}

}  // namespace seekpix
