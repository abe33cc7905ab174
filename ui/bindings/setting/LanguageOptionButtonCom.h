#pragma once
// Component LanguageOptionButton of package Panel_Setting, used as a component of the Panel_Setting package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class LanguageOptionButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://0hhq4u1if03";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "LanguageOptionButton";

    std::shared_ptr<plat::toolkit::Controller> m_stateController;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_iconLoader;
    std::shared_ptr<plat::toolkit::GTextField> m_nameText;
    std::shared_ptr<plat::toolkit::GImage> m_check;
    std::shared_ptr<plat::toolkit::GImage> m_frame;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LanguageOptionButtonCom> CreateInstance();

    LanguageOptionButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
