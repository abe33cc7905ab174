#pragma once
// Component CommonIconButton of package Panel_Common, used as a component of the Panel_Common package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

class CommonIconButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://ofdh3jvra05";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "CommonIconButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::Transition> m_press;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CommonIconButtonCom> CreateInstance();

    CommonIconButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
