#pragma once
// Component CardBadgeButton of package Panel_CardList, used as a component of the Panel_CardList package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GLoader.h"
#include "ui/bindings/cardlist/CardBadgeCom.h"

namespace seekpix {

class CardBadgeButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://86pm64lee01";
    static constexpr const char* PackageName = "Panel_CardList";
    static constexpr const char* ComponentName = "CardBadgeButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<CardBadgeCom> m_badge;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CardBadgeButtonCom> CreateInstance();

    CardBadgeButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
