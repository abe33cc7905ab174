#pragma once
// Component MainViewPanel of package Panel_MainView, used as view of the home page.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/mainview/MainIconButtonCom.h"
#include "ui/bindings/mainview/MainPictureFrameCom.h"
#include "ui/bindings/mainview/MainPlayButtonCom.h"

namespace seekpix {

class MainViewPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://frickvydb09";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainViewPanel";

    std::shared_ptr<plat::toolkit::GLoader> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GGraph> m_pictureArea;
    std::shared_ptr<plat::toolkit::GGraph> m_guideHolder;
    std::shared_ptr<MainIconButtonCom> m_collectionButton;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<plat::toolkit::GButton> m_settingButton;
    std::shared_ptr<plat::toolkit::GImage> m_titleImage;
    std::shared_ptr<MainPlayButtonCom> m_playButton;
    std::shared_ptr<MainPictureFrameCom> m_pictureFrame;
    std::shared_ptr<plat::toolkit::Transition> m_show;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainViewPanelCom> CreateInstance();

    MainViewPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
