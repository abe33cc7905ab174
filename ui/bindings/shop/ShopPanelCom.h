#pragma once
// Component ShopPanel of package Panel_Shop, used as view of the shop page.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/shop/ShopGoodsItemCom.h"

namespace seekpix {

class ShopPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g07";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopPanel";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GLoader> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GButton> m_backButton;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<plat::toolkit::GButton> m_settingButton;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<plat::toolkit::GLabel> m_hintCounter;
    std::shared_ptr<ShopGoodsItemCom> m_goldGoods;
    std::shared_ptr<ShopGoodsItemCom> m_hintGoods;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopPanelCom> CreateInstance();

    ShopPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
