#pragma once
// Component LanguagePickPanel of package Panel_Setting, used as a component of the Panel_Setting package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/setting/LanguagePickButtonCom.h"

namespace seekpix {

class LanguagePickPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://0hhq4u1if06";
    static constexpr const char* PackageName = "Panel_Setting";
    static constexpr const char* ComponentName = "LanguagePickPanel";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_logo;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<LanguagePickButtonCom> m_confirmButton;
    std::shared_ptr<plat::toolkit::GList> m_languageList;
    std::shared_ptr<plat::toolkit::GComponent> m_adArea;
    std::shared_ptr<plat::toolkit::Transition> m_show;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LanguagePickPanelCom> CreateInstance();

    LanguagePickPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
