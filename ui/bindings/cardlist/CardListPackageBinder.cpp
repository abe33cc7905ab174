/*
 * Tells the object factory which class to build for each component URL of the card list package.
 * It has to run before these components are created: each CreateInstance casts the factory's
 * result to its own class and throws when it gets another.
 */
#include "ui/bindings/cardlist/CardListPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/cardlist/CardActionButtonCom.h"
#include "ui/bindings/cardlist/CardBadgeButtonCom.h"
#include "ui/bindings/cardlist/CardBadgeCom.h"
#include "ui/bindings/cardlist/CardItemCom.h"
#include "ui/bindings/cardlist/CardListPanelCom.h"

namespace seekpix {

void CardListPackageBinder::BindAll() {
    // The order of the five calls does not matter, since each concerns one URL and the creators
    // run later. Each creator returns a new object, so no two components share their bound fields.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CardBadgeButtonCom::URL,
                                                            [] { return std::make_shared<CardBadgeButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CardBadgeCom::URL,
                                                            [] { return std::make_shared<CardBadgeCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CardActionButtonCom::URL,
                                                            [] { return std::make_shared<CardActionButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CardItemCom::URL,
                                                            [] { return std::make_shared<CardItemCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CardListPanelCom::URL,
                                                            [] { return std::make_shared<CardListPanelCom>(); });
}

}  // namespace seekpix
