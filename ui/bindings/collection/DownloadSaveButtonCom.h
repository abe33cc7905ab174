#pragma once
// DownloadSaveButtonCom (package Panel_Collection, component DownloadSaveButton): its controllers, children and transitions as fields, bound by
// name when the toolkit builds it. Used as a component of the Panel_Collection package.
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
