#pragma once
// The alert: a modal popup with a looping transition that closes when its mask is tapped. While its
// transition plays it takes every touch; after that, a tap outside its body reaches the mask.
#include <memory>

#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class PublicAlertMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "PublicAlertMediator";
    static constexpr const char* MessageTextName = "messageText";
    static constexpr const char* LoopTransitionName = "loopTransition";

    PublicAlertMediator();

    bool CloseOnMaskClick() const override { return true; }
    void InitData() override {}
    void InitView() override;
    void OnShow() override;
    void OnMaskClick() override;
    void DisposeView() override {}

    void OnLoopTransitionDone();

private:
    std::shared_ptr<plat::toolkit::GTextField> messageText_;
    std::shared_ptr<plat::toolkit::Transition> loopTransition_;
};

}  // namespace seekpix
