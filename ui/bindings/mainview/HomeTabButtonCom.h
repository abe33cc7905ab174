#pragma once
// Component HomeTabButton of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"

namespace seekpix {

class HomeTabButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://frickvydb02";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "HomeTabButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_iconOn;
    std::shared_ptr<plat::toolkit::GImage> m_iconOff;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<HomeTabButtonCom> CreateInstance();

    HomeTabButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
