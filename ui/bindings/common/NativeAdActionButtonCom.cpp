#include "ui/bindings/common/NativeAdActionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<NativeAdActionButtonCom> NativeAdActionButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<NativeAdActionButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void NativeAdActionButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    m_pulse = GetTransition("pulse");
}

}  // namespace seekpix
