/*
 * Creates the MainPicture component, which pairs a picture loader with a mask image, and binds
 * both during construction. MainPictureFrameCom holds one as its nested picture.
 */
#include "ui/bindings/mainview/MainPictureCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPictureCom> MainPictureCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainPictureCom>(object, "component");
}

void MainPictureCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_pictureLoader = GetChildAs<plat::toolkit::GLoader>("pictureLoader");
    m_mask = GetChildAs<plat::toolkit::GImage>("mask");
}

}  // namespace seekpix
