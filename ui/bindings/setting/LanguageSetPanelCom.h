#pragma once
// Component LanguageSetPanel of package Panel_Setting, used as view of the language list popup.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/setting/PopupButtonCom.h"

namespace seekpix {

class LanguageSetPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://0hhq4u1if07";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "LanguageSetPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GImage> m_panelBg;
    std::shared_ptr<PopupButtonCom> m_closeButton;
    std::shared_ptr<plat::toolkit::GImage> m_titleBg;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<plat::toolkit::GList> m_languageList;
    std::shared_ptr<plat::toolkit::Transition> m_show;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LanguageSetPanelCom> CreateInstance();

    LanguageSetPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
