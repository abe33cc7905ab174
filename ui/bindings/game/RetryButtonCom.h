#pragma once
// Component RetryButton of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class RetryButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj09";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "RetryButton";

    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<RetryButtonCom> CreateInstance();

    RetryButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
