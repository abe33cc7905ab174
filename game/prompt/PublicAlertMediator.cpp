/*
 * Times the alert's touch blocking with the view's opaque flag: InitView sets it, OnShow starts
 * the transition, and the transition's completion callback clears it.
 */
#include "game/prompt/PublicAlertMediator.h"

#include "core/events/EventCenter.h"

namespace seekpix {

PublicAlertMediator::PublicAlertMediator() : BaseMediator(NAME) {}

void PublicAlertMediator::InitView() {
    if (!View()) return;
    loopTransition_ = View()->GetTransition(LoopTransitionName);
    messageText_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(MessageTextName));
    View()->SetOpaque(true);
}

void PublicAlertMediator::OnShow() {
    if (!View()) return;
    View()->SetXY(0, 0);
    if (loopTransition_) loopTransition_->Play([this] { OnLoopTransitionDone(); });
}

// The alert does not dispose itself here; it only broadcasts the request to close.
void PublicAlertMediator::OnMaskClick() { EventCenter::Broadcast(EventId::GeneralPrompt_ClosePublicAlearMediator); }

void PublicAlertMediator::OnLoopTransitionDone() {
    if (View()) View()->SetOpaque(false);
}

}  // namespace seekpix
