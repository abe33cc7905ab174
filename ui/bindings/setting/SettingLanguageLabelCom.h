#pragma once
// Component SettingLanguageLabel of package Panel_Setting, used as a component of the Panel_Setting package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class SettingLanguageLabelCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://0hhq4u1if05";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "SettingLanguageLabel";

    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<SettingLanguageLabelCom> CreateInstance();

    SettingLanguageLabelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
