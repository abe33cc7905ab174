#pragma once
// Component CollectionPanel of package Panel_Collection, used as view of the collection page.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"

namespace seekpix {

class CollectionPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://5lnmow97d02";
    static constexpr const char* PackageName = "Panel_Collection";
    static constexpr const char* ComponentName = "CollectionPanel";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GLoader> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GGraph> m_listArea;
    std::shared_ptr<plat::toolkit::GButton> m_backButton;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<plat::toolkit::GButton> m_settingButton;
    std::shared_ptr<plat::toolkit::GLabel> m_goldCounter;
    std::shared_ptr<plat::toolkit::GLabel> m_hintCounter;
    std::shared_ptr<plat::toolkit::GList> m_gallery;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CollectionPanelCom> CreateInstance();

    CollectionPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
