/*
 * Creates the out-of-hearts popup through the toolkit's object factory and fills its fields, from
 * background graphs to the retry and revive buttons.
 */
#include "ui/bindings/game/LifeOverPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LifeOverPanelCom> LifeOverPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LifeOverPanelCom>(object, "component");
}

void LifeOverPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    // "bg" is a graph and "panelBg" below an image, so the two background fields differ in type.
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_panel = GetChildAs<plat::toolkit::GGraph>("panel");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_panelBg = GetChildAs<plat::toolkit::GImage>("panelBg");
    m_heartIcon = GetChildAs<plat::toolkit::GImage>("heartIcon");
    m_buttonArea = GetChildAs<plat::toolkit::GGraph>("buttonArea");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    // The buttons bind their own parts; the popup holds just the buttons.
    m_retryButton = GetChildAs<RetryButtonCom>("retryButton");
    m_reviveButton = GetChildAs<ReviveButtonCom>("reviveButton");
}

}  // namespace seekpix
