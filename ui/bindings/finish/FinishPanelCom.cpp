/*
 * Creates the finish screen's view through the toolkit's object factory and fills its fields, with
 * nested buttons and the reward label held as their own classes.
 */
#include "ui/bindings/finish/FinishPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<FinishPanelCom> FinishPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<FinishPanelCom>(object, "component");
}

void FinishPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_picture = GetChildAs<plat::toolkit::GLoader>("picture");
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    // Held as a plain GButton, as goldCounter is held as a plain GLabel, so only base class
    // members are reachable without a cast.
    m_settingButton = GetChildAs<plat::toolkit::GButton>("settingButton");
    m_rewardLabel = GetChildAs<FinishRewardLabelCom>("rewardLabel");
    m_rewardArea = GetChildAs<plat::toolkit::GGraph>("rewardArea");
    m_ribbon = GetChildAs<plat::toolkit::GImage>("ribbon");
    m_homeButton = GetChildAs<FinishActionButtonCom>("homeButton");
    m_nextButton = GetChildAs<FinishActionButtonCom>("nextButton");
    m_downloadButton = GetChildAs<FinishDownloadButtonCom>("downloadButton");
    m_coinTarget = GetChildAs<plat::toolkit::GGraph>("coinTarget");
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    // Both transitions belong to the panel itself; the reward label's own "pop" is reached through
    // m_rewardLabel.
    m_show = GetTransition("show");
    m_hideReward = GetTransition("hideReward");
}

}  // namespace seekpix
