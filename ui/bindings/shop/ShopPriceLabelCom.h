#pragma once
// Component ShopPriceLabel of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class ShopPriceLabelCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g02";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopPriceLabel";

    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopPriceLabelCom> CreateInstance();

    ShopPriceLabelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
