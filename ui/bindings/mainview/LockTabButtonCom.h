#pragma once
// LockTabButtonCom (package Panel_MainView, component LockTabButton): its controllers, children and transitions as fields, bound by
// name when the toolkit builds it. Used as a component of the Panel_MainView package.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"

namespace seekpix {

class LockTabButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://frickvydb06";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "LockTabButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_iconOn;
    std::shared_ptr<plat::toolkit::GImage> m_iconOff;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LockTabButtonCom> CreateInstance();

    LockTabButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
