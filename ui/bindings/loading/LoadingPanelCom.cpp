/*
 * Creates the loading curtain's view through the object factory and fills its fields from the
 * named children and transitions during construction.
 */
#include "ui/bindings/loading/LoadingPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LoadingPanelCom> LoadingPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LoadingPanelCom>(object, "component");
}

void LoadingPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    // Each string must match a name in the UI package's component, so renaming an element there
    // means changing it here too.
    m_curtain = GetChildAs<plat::toolkit::GLoader>("curtain");
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_logo = GetChildAs<plat::toolkit::GImage>("logo");
    m_shade = GetChildAs<plat::toolkit::GImage>("shade");
    m_skeletonHolderA = GetChildAs<plat::toolkit::GGraph>("skeletonHolderA");
    m_skeletonHolderB = GetChildAs<plat::toolkit::GGraph>("skeletonHolderB");
    m_inTransition = GetTransition("inTransition");
    m_outTransition = GetTransition("outTransition");
}

}  // namespace seekpix
