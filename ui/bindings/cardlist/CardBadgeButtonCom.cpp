/*
 * Creates the button through the object factory and binds its parts by name once the toolkit
 * constructs it.
 */
#include "ui/bindings/cardlist/CardBadgeButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CardBadgeButtonCom> CardBadgeButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CardBadgeButtonCom>(object, "component");
}

void CardBadgeButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    // Typed as CardBadgeCom, the class CardListPackageBinder registers for the badge's URL.
    m_badge = GetChildAs<CardBadgeCom>("badge");
}

}  // namespace seekpix
