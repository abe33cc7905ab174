#pragma once
// Component MainPlayButton of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class MainPlayButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://frickvydb05";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainPlayButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainPlayButtonCom> CreateInstance();

    MainPlayButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
