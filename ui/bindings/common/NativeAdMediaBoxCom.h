#pragma once
// Component NativeAdMediaBox of package Panel_Common, used as a component of the Panel_Common package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class NativeAdMediaBoxCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ofdh3jvra03";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "NativeAdMediaBox";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GGraph> m_frame;
    std::shared_ptr<plat::toolkit::GGraph> m_holder;
    std::shared_ptr<plat::toolkit::GLoader> m_MediaBox;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<NativeAdMediaBoxCom> CreateInstance();

    NativeAdMediaBoxCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
