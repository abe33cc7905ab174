#pragma once
// Component LoadingOverlay of package Panel_Loading, used as a component of the Panel_Loading package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"

namespace seekpix {

class LoadingOverlayCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ht9sx52eh02";
    static constexpr const char* PackageName = "Panel_Loading";
    static constexpr const char* ComponentName = "LoadingOverlay";

    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GGraph> m_spinner;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LoadingOverlayCom> CreateInstance();

    LoadingOverlayCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
