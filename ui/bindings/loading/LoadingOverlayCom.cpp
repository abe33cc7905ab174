#include "ui/bindings/loading/LoadingOverlayCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LoadingOverlayCom> LoadingOverlayCom::CreateInstance() {
    return plat::toolkit::CastObject<LoadingOverlayCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void LoadingOverlayCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_spinner = GetChildAs<plat::toolkit::GGraph>("spinner");
}

}  // namespace seekpix
