#pragma once
// Component LevelItemIcon of package Panel_Game, used as one icon of the item bar.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class LevelItemIconCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://cr7fxvpbj08";
    static constexpr const char* PackageName = "Panel_Game";
    static constexpr const char* ComponentName = "LevelItemIcon";

    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GImage> m_check;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LevelItemIconCom> CreateInstance();

    LevelItemIconCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
