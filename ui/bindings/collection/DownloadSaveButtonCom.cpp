/*
 * Obtains the save button from the factory and binds its two images on construction; inside the
 * download popup it is built as a nested child instead.
 */
#include "ui/bindings/collection/DownloadSaveButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<DownloadSaveButtonCom> DownloadSaveButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<DownloadSaveButtonCom>(object, "component");
}

void DownloadSaveButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_adBadge = GetChildAs<plat::toolkit::GImage>("adBadge");
}

}  // namespace seekpix
