/*
 * Gets the component from the object factory by package and component name, then fills its two
 * child fields in OnConstruct, before which they are null.
 */
#include "ui/bindings/cardlist/CardListPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CardListPanelCom> CardListPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CardListPanelCom>(object, "component");
}

void CardListPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_header = GetChildAs<plat::toolkit::GComponent>("header");
    m_cardList = GetChildAs<plat::toolkit::GList>("cardList");
}

}  // namespace seekpix
