/*
 * Creates the card through the object factory and binds its controllers and children, two of which
 * are components with name bindings of their own.
 */
#include "ui/bindings/cardlist/CardItemCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CardItemCom> CardItemCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CardItemCom>(object, "component");
}

void CardItemCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_picture = GetChildAs<plat::toolkit::GLoader>("picture");
    m_frame = GetChildAs<plat::toolkit::GImage>("frame");
    // This child and badgeButton have their own classes, so CardListPackageBinder must have
    // registered both for the typed lookups to match.
    m_actionButton = GetChildAs<CardActionButtonCom>("actionButton");
    m_badgeButton = GetChildAs<CardBadgeButtonCom>("badgeButton");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
