/*
 * Creates the MainPictureFrame component and binds its frame, shine and nested picture during
 * construction.
 */
#include "ui/bindings/mainview/MainPictureFrameCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainPictureFrameCom> MainPictureFrameCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainPictureFrameCom>(object, "component");
}

void MainPictureFrameCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    // The nested picture is itself a bound component, so MainPictureCom must be registered before
    // a frame is built.
    m_picture = GetChildAs<MainPictureCom>("picture");
    m_shine = GetChildAs<plat::toolkit::GImage>("shine");
}

}  // namespace seekpix
