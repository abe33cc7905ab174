#pragma once
// Component MainPictureFrame of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "ui/bindings/mainview/MainPictureCom.h"

namespace seekpix {

class MainPictureFrameCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://frickvydb03";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainPictureFrame";

    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<MainPictureCom> m_picture;
    std::shared_ptr<plat::toolkit::GImage> m_shine;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainPictureFrameCom> CreateInstance();

    MainPictureFrameCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
