#pragma once
// Component GameEffectHolder of package Panel_Game, used as a component of the Panel_Game package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"

namespace seekpix {

class GameEffectHolderCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj10";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "GameEffectHolder";

    std::shared_ptr<plat::toolkit::GGraph> m_holder;
    std::shared_ptr<plat::toolkit::GGraph> m_hintCircle;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<GameEffectHolderCom> CreateInstance();

    GameEffectHolderCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
