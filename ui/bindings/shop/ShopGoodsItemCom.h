#pragma once
// Component ShopGoodsItem of package Panel_Shop, used as one goods card of the shop.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/shop/ShopAdButtonCom.h"
#include "ui/bindings/shop/ShopBuyButtonCom.h"

namespace seekpix {

class ShopGoodsItemCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g04";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopGoodsItem";

    std::shared_ptr<plat::toolkit::Controller> m_face;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_goodsIcon;
    std::shared_ptr<plat::toolkit::GTextField> m_amountText;
    std::shared_ptr<ShopBuyButtonCom> m_buyButton;
    std::shared_ptr<ShopAdButtonCom> m_adButton;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopGoodsItemCom> CreateInstance();

    ShopGoodsItemCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
