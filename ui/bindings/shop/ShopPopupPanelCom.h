#pragma once
// Component ShopPopupPanel of package Panel_Shop, used as view of the shop popup.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLabel.h"
#include "ui/bindings/shop/ShopGoodsItemCom.h"

namespace seekpix {

class ShopPopupPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g08";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopPopupPanel";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GButton> m_closeButton;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<ShopGoodsItemCom> m_goldGoods;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopPopupPanelCom> CreateInstance();

    ShopPopupPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
