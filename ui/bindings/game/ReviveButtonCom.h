#pragma once
// Component ReviveButton of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "ui/bindings/game/ReviveAdLabelCom.h"

namespace seekpix {

class ReviveButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj01";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "ReviveButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<ReviveAdLabelCom> m_title;
    std::shared_ptr<plat::toolkit::GImage> m_adIcon;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ReviveButtonCom> CreateInstance();

    ReviveButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
