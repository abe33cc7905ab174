/*
 * Obtains the icon component from the object factory and binds its single loader on construction,
 * so the icon can be reached without another lookup.
 */
#include "ui/bindings/common/IconLoaderCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<IconLoaderCom> IconLoaderCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<IconLoaderCom>(object, "component");
}

void IconLoaderCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
}

}  // namespace seekpix
