/*
 * Creates the hint button through the toolkit's object factory and fills its fields, including
 * three controllers and a nested price label.
 */
#include "ui/bindings/game/GameHintButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<GameHintButtonCom> GameHintButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<GameHintButtonCom>(object, "component");
}

void GameHintButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_button = GetController("button");
    // "count" names a controller, while "countBg" and "countText" below name children; the two
    // kinds are looked up by different calls.
    m_count = GetController("count");
    m_buy = GetController("buy");
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_hintIcon = GetChildAs<plat::toolkit::GImage>("hintIcon");
    m_countBg = GetChildAs<plat::toolkit::GImage>("countBg");
    m_priceLabel = GetChildAs<HintPriceLabelCom>("priceLabel");
    m_countText = GetChildAs<plat::toolkit::GTextField>("countText");
}

}  // namespace seekpix
