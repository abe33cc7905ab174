/*
 * Obtains the preview popup's view from the object factory and, on construction, caches its
 * controller and children by name.
 */
#include "ui/bindings/collection/DownloadPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<DownloadPanelCom> DownloadPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<DownloadPanelCom>(object, "component");
}

void DownloadPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GLoader>("bg");
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_pictureArea = GetChildAs<plat::toolkit::GGraph>("pictureArea");
    m_picture = GetChildAs<plat::toolkit::GLoader>("picture");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    m_closeButton = GetChildAs<plat::toolkit::GButton>("closeButton");
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    // Unlike the close button, which is held as a plain GButton, this child is bound as
    // DownloadSaveButtonCom to give access to its badge, so that class must be registered before
    // the popup is built.
    m_saveButton = GetChildAs<DownloadSaveButtonCom>("saveButton");
}

}  // namespace seekpix
