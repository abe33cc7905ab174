#include "game/prompt/PublicAlertMediator.h"

#include "core/events/EventCenter.h"

namespace seekpix {

PublicAlertMediator::PublicAlertMediator() : BaseMediator(NAME) {}

void PublicAlertMediator::InitView() {
    if (!view) return;
    loopTransition_ = view->GetTransition(LoopTransitionName);
    messageText_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(view->GetChild(MessageTextName));
    view->SetOpaque(true);
}

void PublicAlertMediator::OnShow() {
    if (!view) return;
    view->SetXY(0, 0);
    if (loopTransition_) loopTransition_->Play([this] { OnLoopTransitionDone(); });
}

void PublicAlertMediator::OnMaskClick() { EventCenter::Broadcast(EventId::GeneralPrompt_ClosePublicAlearMediator); }

void PublicAlertMediator::OnLoopTransitionDone() {
    if (view) view->SetOpaque(false);
}

}  // namespace seekpix
