/*
 * Creates the LoadingOverlay component through the toolkit's object factory and binds its two
 * graphs when the toolkit constructs it.
 */
#include "ui/bindings/loading/LoadingOverlayCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LoadingOverlayCom> LoadingOverlayCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LoadingOverlayCom>(object, "component");
}

void LoadingOverlayCom::OnConstruct() {
    // The base class does its own construction before the children are looked up.
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_spinner = GetChildAs<plat::toolkit::GGraph>("spinner");
}

}  // namespace seekpix
