#pragma once
// Component CardBadge of package Panel_CardList, used as a component of the Panel_CardList package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class CardBadgeCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://86pm64lee02";
    static constexpr const char* PackageName = "Panel_CardList";
    static constexpr const char* ComponentName = "CardBadge";

    std::shared_ptr<plat::toolkit::GTextField> m_count;
    std::shared_ptr<plat::toolkit::GImage> m_bg;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CardBadgeCom> CreateInstance();

    CardBadgeCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
