/*
 * Creates the download button through the toolkit's object factory and fills its typed fields,
 * among them the ad badge image.
 */
#include "ui/bindings/finish/FinishDownloadButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<FinishDownloadButtonCom> FinishDownloadButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<FinishDownloadButtonCom>(object, "component");
}

void FinishDownloadButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_adBadge = GetChildAs<plat::toolkit::GImage>("adBadge");
    // This button keeps a "pulse" transition where FinishActionButtonCom keeps "press", so the two
    // are not interchangeable.
    m_pulse = GetTransition("pulse");
}

}  // namespace seekpix
