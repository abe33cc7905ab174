#pragma once
// Component ResCounter of package Panel_Common, used as a resource counter.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/common/ResAddButtonCom.h"

namespace seekpix {

class ResCounterCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://ofdh3jvra06";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "ResCounter";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;
    std::shared_ptr<ResAddButtonCom> m_addButton;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ResCounterCom> CreateInstance();

    ResCounterCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
