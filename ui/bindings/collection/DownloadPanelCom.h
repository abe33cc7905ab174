#pragma once
// Component DownloadPanel of package Panel_Collection, used as view of the picture preview popup.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/collection/DownloadSaveButtonCom.h"

namespace seekpix {

class DownloadPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://5lnmow97d04";
    static constexpr const char* PackageName = "Panel_Collection";
    static constexpr const char* ComponentName = "DownloadPanel";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GLoader> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_topBar;
    std::shared_ptr<plat::toolkit::GGraph> m_pictureArea;
    std::shared_ptr<plat::toolkit::GLoader> m_picture;
    std::shared_ptr<plat::toolkit::GTextField> m_titleText;
    std::shared_ptr<plat::toolkit::GButton> m_closeButton;
    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<DownloadSaveButtonCom> m_saveButton;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<DownloadPanelCom> CreateInstance();

    DownloadPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
