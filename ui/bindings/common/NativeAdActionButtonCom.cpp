/*
 * Obtains the ad action button from the object factory and binds its parts by name on
 * construction; the native ad layouts also receive it as a nested child of this class.
 */
#include "ui/bindings/common/NativeAdActionButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<NativeAdActionButtonCom> NativeAdActionButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<NativeAdActionButtonCom>(object, "component");
}

void NativeAdActionButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    m_pulse = GetTransition("pulse");
}

}  // namespace seekpix
