#pragma once
// Component ShopRewardItem of package Panel_Shop, used as a component of the Panel_Shop package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class ShopRewardItemCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://i8hdxgo1g05";
    static constexpr const char* PackageName = "Panel_Shop";
    static constexpr const char* ComponentName = "ShopRewardItem";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_amount;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ShopRewardItemCom> CreateInstance();

    ShopRewardItemCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
