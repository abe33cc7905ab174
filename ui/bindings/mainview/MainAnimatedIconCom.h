#pragma once
// Component MainAnimatedIcon of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

class MainAnimatedIconCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://frickvydb12";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainAnimatedIcon";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::Transition> m_loop;
    std::shared_ptr<plat::toolkit::Transition> m_pop;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainAnimatedIconCom> CreateInstance();

    MainAnimatedIconCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
