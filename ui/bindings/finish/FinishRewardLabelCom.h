#pragma once
// Component FinishRewardLabel of package Panel_Finish, used as a component of the Panel_Finish package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"

namespace seekpix {

class FinishRewardLabelCom : public plat::toolkit::GLabel {
public:
    static constexpr const char* URL = "ui://piglevrlc04";
    static constexpr const char* PackageName = "Panel_Finish";
    static constexpr const char* ComponentName = "FinishRewardLabel";

    std::shared_ptr<plat::toolkit::GLoader> m_icon;
    std::shared_ptr<plat::toolkit::GTextField> m_title;
    std::shared_ptr<plat::toolkit::Transition> m_pop;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<FinishRewardLabelCom> CreateInstance();

    FinishRewardLabelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
