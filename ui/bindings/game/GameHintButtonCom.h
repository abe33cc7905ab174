#pragma once
// Component GameHintButton of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/game/HintPriceLabelCom.h"

namespace seekpix {

class GameHintButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj07";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "GameHintButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::Controller> m_count;
    std::shared_ptr<plat::toolkit::Controller> m_buy;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_hintIcon;
    std::shared_ptr<plat::toolkit::GImage> m_countBg;
    std::shared_ptr<HintPriceLabelCom> m_priceLabel;
    std::shared_ptr<plat::toolkit::GTextField> m_countText;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<GameHintButtonCom> CreateInstance();

    GameHintButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
