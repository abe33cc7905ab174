/*
 * Creates the badge through the object factory and looks up its text and background by name.
 */
#include "ui/bindings/cardlist/CardBadgeCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CardBadgeCom> CardBadgeCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CardBadgeCom>(object, "component");
}

void CardBadgeCom::OnConstruct() {
    // The base class completes its own construction before the children are looked up.
    plat::toolkit::GComponent::OnConstruct();
    m_count = GetChildAs<plat::toolkit::GTextField>("count");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
}

}  // namespace seekpix
