#pragma once
// Component LoadingPanel of package Panel_Loading, used as view of the loading curtain.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

class LoadingPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ht9sx52eh01";
    static constexpr const char* PackageName = "Panel_Loading";
    static constexpr const char* ComponentName = "LoadingPanel";

    std::shared_ptr<plat::toolkit::GLoader> m_curtain;
    std::shared_ptr<plat::toolkit::GGraph> m_bg;
    std::shared_ptr<plat::toolkit::GImage> m_logo;
    std::shared_ptr<plat::toolkit::GImage> m_shade;
    std::shared_ptr<plat::toolkit::GGraph> m_skeletonHolderA;
    std::shared_ptr<plat::toolkit::GGraph> m_skeletonHolderB;
    std::shared_ptr<plat::toolkit::Transition> m_inTransition;
    std::shared_ptr<plat::toolkit::Transition> m_outTransition;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<LoadingPanelCom> CreateInstance();

    LoadingPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
