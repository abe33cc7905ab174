/*
 * Creates the in-game HUD through the toolkit's object factory and fills its fields with bars,
 * lists, buttons and effect layers.
 */
#include "ui/bindings/game/GamePanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<GamePanelCom> GamePanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<GamePanelCom>(object, "component");
}

void GamePanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_pictureArea = GetChildAs<plat::toolkit::GGraph>("pictureArea");
    // Despite its name this is a plain graph; the GameEffectHolderCom instance is bound to
    // hintLayer below.
    m_effectHolder = GetChildAs<plat::toolkit::GGraph>("effectHolder");
    // Held by toolkit base type, like settingButton, so members of a derived class need a cast.
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    m_settingButton = GetChildAs<plat::toolkit::GButton>("settingButton");
    m_hintButton = GetChildAs<GameHintButtonCom>("hintButton");
    m_itemBar = GetChildAs<plat::toolkit::GList>("itemBar");
    m_heartList = GetChildAs<plat::toolkit::GList>("heartList");
    m_hintLayer = GetChildAs<GameEffectHolderCom>("hintLayer");
    m_wrongMark = GetChildAs<plat::toolkit::GImage>("wrongMark");
}

}  // namespace seekpix
