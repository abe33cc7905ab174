#pragma once
// Component GamePanel of package Panel_Game, used as view of the in-game HUD.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GList.h"
#include "ui/bindings/game/GameEffectHolderCom.h"
#include "ui/bindings/game/GameHintButtonCom.h"

namespace seekpix {

class GamePanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj02";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "GamePanel";

    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GGraph> m_pictureArea;
    std::shared_ptr<plat::toolkit::GGraph> m_effectHolder;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<plat::toolkit::GButton> m_settingButton;
    std::shared_ptr<GameHintButtonCom> m_hintButton;
    std::shared_ptr<plat::toolkit::GList> m_itemBar;
    std::shared_ptr<plat::toolkit::GList> m_heartList;
    std::shared_ptr<GameEffectHolderCom> m_hintLayer;
    std::shared_ptr<plat::toolkit::GImage> m_wrongMark;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<GamePanelCom> CreateInstance();

    GamePanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
