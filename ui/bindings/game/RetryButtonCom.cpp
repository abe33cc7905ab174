#include "ui/bindings/game/RetryButtonCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<RetryButtonCom> RetryButtonCom::CreateInstance() {
    return plat::toolkit::CastObject<RetryButtonCom>(plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName),
                                         "component");
}

void RetryButtonCom::OnConstruct() {
    plat::toolkit::GButton::OnConstruct();
    m_title = GetChildAs<plat::toolkit::GTextField>("title");
}

}  // namespace seekpix
