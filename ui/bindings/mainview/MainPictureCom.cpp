#include "ui/bindings/mainview/MainPictureCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPictureCom> MainPictureCom::CreateInstance() {
    return plat::toolkit::CastObject<MainPictureCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void MainPictureCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_pictureLoader = GetChildAs<plat::toolkit::GLoader>("pictureLoader");
    m_mask = GetChildAs<plat::toolkit::GImage>("mask");
}

}  // namespace seekpix
