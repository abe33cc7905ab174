#pragma once
// Component FinishPanel of package Panel_Finish, used as view of the finish screen.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/finish/FinishActionButtonCom.h"
#include "ui/bindings/finish/FinishDownloadButtonCom.h"
#include "ui/bindings/finish/FinishRewardLabelCom.h"

namespace seekpix {

class FinishPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://piglevrlc03";
    static constexpr const char* PackageName = "Panel_Finish";
    static constexpr const char* ComponentName = "FinishPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_picture;
    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<plat::toolkit::GButton> m_settingButton;
    std::shared_ptr<FinishRewardLabelCom> m_rewardLabel;
    std::shared_ptr<plat::toolkit::GGraph> m_rewardArea;
    std::shared_ptr<plat::toolkit::GImage> m_ribbon;
    std::shared_ptr<FinishActionButtonCom> m_homeButton;
    std::shared_ptr<FinishActionButtonCom> m_nextButton;
    std::shared_ptr<FinishDownloadButtonCom> m_downloadButton;
    std::shared_ptr<plat::toolkit::GGraph> m_coinTarget;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<plat::toolkit::Transition> m_show;
    std::shared_ptr<plat::toolkit::Transition> m_hideReward;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<FinishPanelCom> CreateInstance();

    FinishPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
