#pragma once
// Component MainBannerMenuPanel of package Panel_MainView, used as view of the main menu.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/mainview/HomeTabButtonCom.h"
#include "ui/bindings/mainview/LockTabButtonCom.h"
#include "ui/bindings/mainview/PicturesTabButtonCom.h"
#include "ui/bindings/mainview/ShopTabButtonCom.h"

namespace seekpix {

class MainBannerMenuPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://frickvydb07";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainBannerMenuPanel";

    std::shared_ptr<plat::toolkit::Controller> m_page;
    std::shared_ptr<plat::toolkit::Controller> m_introState;
    std::shared_ptr<plat::toolkit::GList> m_pageList;
    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_tabBar;
    std::shared_ptr<plat::toolkit::GImage> m_tabLine;
    std::shared_ptr<HomeTabButtonCom> m_homeTab;
    std::shared_ptr<ShopTabButtonCom> m_shopTab;
    std::shared_ptr<LockTabButtonCom> m_lockTab;
    std::shared_ptr<PicturesTabButtonCom> m_picturesTab;
    std::shared_ptr<plat::toolkit::Transition> m_intro;
    std::shared_ptr<plat::toolkit::Transition> m_introDelayed;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainBannerMenuPanelCom> CreateInstance();

    MainBannerMenuPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
