#pragma once
// Component PopupButton of package Panel_Setting, used as a component of the Panel_Setting package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"

namespace seekpix {

class PopupButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://0hhq4u1if01";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "PopupButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<PopupButtonCom> CreateInstance();

    PopupButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
