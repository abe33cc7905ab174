#pragma once
// Component ShopAdButton of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class ShopAdButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g01";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopAdButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GTextField> m_title;
    std::shared_ptr<plat::toolkit::GImage> m_adIcon;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopAdButtonCom> CreateInstance();

    ShopAdButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
