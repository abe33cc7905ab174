#pragma once
// Component CardItem of package Panel_CardList, used as a component of the Panel_CardList package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/cardlist/CardActionButtonCom.h"
#include "ui/bindings/cardlist/CardBadgeButtonCom.h"

namespace seekpix {

class CardItemCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://86pm64lee04";
    static constexpr const char* PackageName = "Panel_CardList";
    static constexpr const char* ComponentName = "CardItem";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_picture;
    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<CardActionButtonCom> m_actionButton;
    std::shared_ptr<CardBadgeButtonCom> m_badgeButton;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CardItemCom> CreateInstance();

    CardItemCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
