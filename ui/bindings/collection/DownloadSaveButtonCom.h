#pragma once
// Component DownloadSaveButton of package Panel_Collection, used as a component of the Panel_Collection package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"

namespace seekpix {

class DownloadSaveButtonCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://5lnmow97d03";
    static constexpr const char* PackageName = "Panel_Collection";
    static constexpr const char* ComponentName = "DownloadSaveButton";

    std::shared_ptr<plat::toolkit::GImage> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_adBadge;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<DownloadSaveButtonCom> CreateInstance();

    DownloadSaveButtonCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
