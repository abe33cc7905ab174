#pragma once
// Component MainPlainButton of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"

namespace seekpix {

class MainPlainButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://frickvydb10";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainPlainButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainPlainButtonCom> CreateInstance();

    MainPlainButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
