/*
 * Creates the price label through the toolkit's object factory and fills its icon and title
 * fields.
 */
#include "ui/bindings/game/HintPriceLabelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<HintPriceLabelCom> HintPriceLabelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<HintPriceLabelCom>(object, "component");
}

// GameHintButtonCom nests this label as priceLabel and reaches the price text through its m_title.
void HintPriceLabelCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
