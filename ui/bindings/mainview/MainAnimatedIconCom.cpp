/*
 * Creates the MainAnimatedIcon component and binds its state controller, icon loader and two
 * transitions during construction.
 */
#include "ui/bindings/mainview/MainAnimatedIconCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainAnimatedIconCom> MainAnimatedIconCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainAnimatedIconCom>(object, "component");
}

void MainAnimatedIconCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    // Transitions are looked up apart from children, by their own names in the component.
    m_loop = GetTransition("loop");
    m_pop = GetTransition("pop");
}

}  // namespace seekpix
