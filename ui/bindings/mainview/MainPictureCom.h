#pragma once
// Component MainPicture of package Panel_MainView, used as a component of the Panel_MainView package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class MainPictureCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://frickvydb04";
    static constexpr const char* PackageName = "Panel_MainView";
    static constexpr const char* ComponentName = "MainPicture";

    std::shared_ptr<plat::toolkit::GLoader> m_pictureLoader;
    std::shared_ptr<plat::toolkit::GImage> m_mask;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<MainPictureCom> CreateInstance();

    MainPictureCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
