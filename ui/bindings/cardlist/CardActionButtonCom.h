#pragma once
// Component CardActionButton of package Panel_CardList, used as a component of the Panel_CardList package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class CardActionButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://86pm64lee03";
    static constexpr const char* PackageName = "Panel_CardList";
    static constexpr const char* ComponentName = "CardActionButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;
    std::shared_ptr<plat::toolkit::GImage> m_bg;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CardActionButtonCom> CreateInstance();

    CardActionButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
