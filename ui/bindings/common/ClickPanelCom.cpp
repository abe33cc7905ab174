/*
 * Gets the click layer from the object factory and, on construction, binds two graph children by
 * name, which stay null on an object made any other way.
 */
#include "ui/bindings/common/ClickPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ClickPanelCom> ClickPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ClickPanelCom>(object, "component");
}

void ClickPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_effectHolder = GetChildAs<plat::toolkit::GGraph>("effectHolder");
    m_guideHolder = GetChildAs<plat::toolkit::GGraph>("guideHolder");
}

}  // namespace seekpix
