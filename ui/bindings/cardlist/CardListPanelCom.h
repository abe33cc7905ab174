#pragma once
// Component CardListPanel of package Panel_CardList, used as a component of the Panel_CardList package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"

namespace seekpix {

class CardListPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://86pm64lee05";
    static constexpr const char* PackageName = "Panel_CardList";
    static constexpr const char* ComponentName = "CardListPanel";

    std::shared_ptr<plat::toolkit::GComponent> m_header;
    std::shared_ptr<plat::toolkit::GList> m_cardList;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CardListPanelCom> CreateInstance();

    CardListPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
