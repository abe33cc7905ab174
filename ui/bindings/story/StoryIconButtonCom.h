#pragma once
// Component StoryIconButton of package Panel_Story, used as the continue button of the story conversation.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class StoryIconButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://56tsep4qk01";
    static constexpr const char* PackageName = "Panel_Story";
    static constexpr const char* ComponentName = "StoryIconButton";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<StoryIconButtonCom> CreateInstance();

    StoryIconButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
