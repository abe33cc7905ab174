#include "ui/bindings/common/IconLoaderCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<IconLoaderCom> IconLoaderCom::CreateInstance() {
    return plat::toolkit::CastObject<IconLoaderCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void IconLoaderCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
}

}  // namespace seekpix
