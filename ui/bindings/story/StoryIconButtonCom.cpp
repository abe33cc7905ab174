#include "ui/bindings/story/StoryIconButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<StoryIconButtonCom> StoryIconButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<StoryIconButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void StoryIconButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
}

}  // namespace seekpix
