#pragma once
// Component LifeOverPanel of package Panel_Game, used as view of the out-of-hearts popup.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/game/RetryButtonCom.h"
#include "ui/bindings/game/ReviveButtonCom.h"

namespace seekpix {

class LifeOverPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj06";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "LifeOverPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_panel;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GImage> m_panelBg;
    std::shared_ptr<plat::toolkit::GImage> m_heartIcon;
    std::shared_ptr<plat::toolkit::GGraph> m_buttonArea;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<RetryButtonCom> m_retryButton;
    std::shared_ptr<ReviveButtonCom> m_reviveButton;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LifeOverPanelCom> CreateInstance();

    LifeOverPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
