#pragma once
// Component ReviveAdLabel of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class ReviveAdLabelCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj04";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "ReviveAdLabel";

    std::shared_ptr<plat::toolkit::GImage> m_adIcon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ReviveAdLabelCom> CreateInstance();

    ReviveAdLabelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
