/*
 * Creates the reward label through the toolkit's object factory and fills its icon, title and
 * transition fields.
 */
#include "ui/bindings/finish/FinishRewardLabelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<FinishRewardLabelCom> FinishRewardLabelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<FinishRewardLabelCom>(object, "component");
}

// Runs for the label nested in FinishPanelCom too, not just for one made by CreateInstance.
void FinishRewardLabelCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_icon = GetChildAs<plat::toolkit::GLoader>("icon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
    m_pop = GetTransition("pop");
}

}  // namespace seekpix
