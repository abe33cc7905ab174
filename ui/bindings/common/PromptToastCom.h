#pragma once
// Component PromptToast of package Panel_Common, used as a component of the Panel_Common package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

class PromptToastCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ofdh3jvra07";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "PromptToast";

    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GTextField> m_message;
    std::shared_ptr<plat::toolkit::Transition> m_in;
    std::shared_ptr<plat::toolkit::Transition> m_out;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<PromptToastCom> CreateInstance();

    PromptToastCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
