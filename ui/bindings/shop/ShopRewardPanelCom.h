#pragma once
// Component ShopRewardPanel of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/shop/ShopRewardListCom.h"

namespace seekpix {

class ShopRewardPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g09";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopRewardPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_panel;
    std::shared_ptr<ShopRewardListCom> m_RewardPanel;
    std::shared_ptr<plat::toolkit::Transition> m_show;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopRewardPanelCom> CreateInstance();

    ShopRewardPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
