/*
 * Creates the revive label through the toolkit's object factory and fills its ad icon and title
 * fields.
 */
#include "ui/bindings/game/ReviveAdLabelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ReviveAdLabelCom> ReviveAdLabelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ReviveAdLabelCom>(object, "component");
}

// ReviveButtonCom nests this label as its "title" child.
void ReviveAdLabelCom::OnConstruct() {
    plat::toolkit::GLabel::OnConstruct();
    m_adIcon = GetChildAs<plat::toolkit::GImage>("adIcon");
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
