#pragma once
// Component HintPriceLabel of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class HintPriceLabelCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj03";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "HintPriceLabel";

    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<HintPriceLabelCom> CreateInstance();

    HintPriceLabelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
