/*
 * Obtains the picture component from the factory and binds its frame and loader; a gallery cell
 * gets the same class as a nested child, without calling CreateInstance.
 */
#include "ui/bindings/collection/CollectionPictureCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CollectionPictureCom> CollectionPictureCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CollectionPictureCom>(object, "component");
}

void CollectionPictureCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    m_pictureLoader = GetChildAs<plat::toolkit::GLoader>("pictureLoader");
}

}  // namespace seekpix
