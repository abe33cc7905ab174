#pragma once
// Component ShopBuyButton of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "ui/bindings/shop/ShopPriceLabelCom.h"

namespace seekpix {

class ShopBuyButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g03";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopBuyButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<ShopPriceLabelCom> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopBuyButtonCom> CreateInstance();

    ShopBuyButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
