#pragma once
// Component ShopRewardList of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GList.h"

namespace seekpix {

class ShopRewardListCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g06";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopRewardList";

    std::shared_ptr<plat::toolkit::Controller> m_RewardState;
    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_panelBg;
    std::shared_ptr<plat::toolkit::GImage> m_titleBg;
    std::shared_ptr<plat::toolkit::GList> m_RewardList;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopRewardListCom> CreateInstance();

    ShopRewardListCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
