/*
 * Creates the retry button through the toolkit's object factory and fills its title field.
 */
#include "ui/bindings/game/RetryButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<RetryButtonCom> RetryButtonCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<RetryButtonCom>(object, "component");
}

void RetryButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    // The title is plain text here, unlike in ReviveButtonCom.
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
