#pragma once
// Component LanguageSetItem of package Panel_Setting, used as one row of the language list.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class LanguageSetItemCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://0hhq4u1if04";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "LanguageSetItem";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_check;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LanguageSetItemCom> CreateInstance();

    LanguageSetItemCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
