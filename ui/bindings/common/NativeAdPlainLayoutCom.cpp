/*
 * Obtains the plain native ad layout from the object factory and, on construction, caches the
 * parts that show an ad. In place of the box layout's nested media box it binds a brand loader.
 */
#include "ui/bindings/common/NativeAdPlainLayoutCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<NativeAdPlainLayoutCom> NativeAdPlainLayoutCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<NativeAdPlainLayoutCom>(object, "component");
}

void NativeAdPlainLayoutCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    // The lookup strings here start with capitals, unlike those of most components in this
    // package, and have to match the names given in the package.
    m_StateController = GetController("StateController");
    m_Holder = GetChildAs<plat::toolkit::GGraph>("Holder");
    m_IconLoader = GetChildAs<plat::toolkit::GLoader>("IconLoader");
    m_BrandLoader = GetChildAs<plat::toolkit::GLoader>("BrandLoader");
    m_ImageLoader = GetChildAs<plat::toolkit::GLoader>("ImageLoader");
    m_ActionButton = GetChildAs<NativeAdActionButtonCom>("ActionButton");
    m_TitleText = GetChildAs<plat::toolkit::GTextField>("TitleText");
    m_ExtraText = GetChildAs<plat::toolkit::GTextField>("ExtraText");
    m_BodyText = GetChildAs<plat::toolkit::GTextField>("BodyText");
    m_AdBadge = GetChildAs<plat::toolkit::GImage>("AdBadge");
    m_ClickCover = GetChildAs<plat::toolkit::GGraph>("ClickCover");
    m_Spinner = GetChildAs<plat::toolkit::GLoader3D>("Spinner");
}

}  // namespace seekpix
