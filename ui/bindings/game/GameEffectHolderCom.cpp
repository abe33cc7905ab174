/*
 * Creates the effect holder through the toolkit's object factory and fills its two graph fields.
 */
#include "ui/bindings/game/GameEffectHolderCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<GameEffectHolderCom> GameEffectHolderCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<GameEffectHolderCom>(object, "component");
}

// GamePanelCom holds an instance as its hintLayer, whose graphs are bound here, not by the panel.
void GameEffectHolderCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_holder = GetChildAs<plat::toolkit::GGraph>("holder");
    m_hintCircle = GetChildAs<plat::toolkit::GGraph>("hintCircle");
}

}  // namespace seekpix
