/*
 * Obtains the media box from the object factory and binds its controller and children on
 * construction.
 */
#include "ui/bindings/common/NativeAdMediaBoxCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<NativeAdMediaBoxCom> NativeAdMediaBoxCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<NativeAdMediaBoxCom>(object, "component");
}

void NativeAdMediaBoxCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_frame = GetChildAs<plat::toolkit::GGraph>("frame");
    m_holder = GetChildAs<plat::toolkit::GGraph>("holder");
    // This field is a plain loader, whereas the field of the same name in NativeAdBoxLayoutCom
    // holds a whole NativeAdMediaBoxCom.
    m_MediaBox = GetChildAs<plat::toolkit::GLoader>("MediaBox");
}

}  // namespace seekpix
