/*
 * Creates one item bar icon through the toolkit's object factory and fills its frame, icon and
 * check fields.
 */
#include "ui/bindings/game/LevelItemIconCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LevelItemIconCom> LevelItemIconCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LevelItemIconCom>(object, "component");
}

void LevelItemIconCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    // A loader, unlike the two fixed images, so its picture can be set at run time.
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_check = GetChildAs<plat::toolkit::GImage>("check");
}

}  // namespace seekpix
