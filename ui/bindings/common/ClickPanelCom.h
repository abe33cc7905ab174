#pragma once
// Component ClickPanel of package Panel_Common, used as view of the click layer.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"

namespace seekpix {

class ClickPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ofdh3jvra04";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "ClickPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_effectHolder;
    std::shared_ptr<plat::toolkit::GGraph> m_guideHolder;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ClickPanelCom> CreateInstance();

    ClickPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
