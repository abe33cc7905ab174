/*
 * Obtains a gallery cell from the object factory and, on construction, caches its controllers and
 * children by name.
 */
#include "ui/bindings/collection/CollectionItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CollectionItemCom> CollectionItemCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CollectionItemCom>(object, "component");
}

void CollectionItemCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_state = GetController("state");
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    // The nested picture is bound as its own class, which relies on CollectionPictureCom being
    // registered before the cell is built.
    m_picture = GetChildAs<CollectionPictureCom>("picture");
    m_savedMark = GetChildAs<plat::toolkit::GImage>("savedMark");
}

}  // namespace seekpix
