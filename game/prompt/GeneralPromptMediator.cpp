#include "game/prompt/GeneralPromptMediator.h"

#include "core/framework/MediatorUtil.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GRoot.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

// The package gives the toast both transitions; without one the toast cannot run, which is an error, not
// something to skip.
plat::toolkit::Transition& Required(const std::shared_ptr<plat::toolkit::Transition>& transition, const char* name) {
    if (!transition)
        throw plat::engine::InvalidStateException(std::string("the toast's view has no transition ") + name);
    return *transition;
}

}  // namespace

GeneralPromptMediator::GeneralPromptMediator() : BaseMediator(NAME), showTime_(1.2f) {}

void GeneralPromptMediator::Show(std::int32_t id) {
    textId_ = id;
    Open();
}

void GeneralPromptMediator::InitData() { promptProxy_ = MediatorUtil::Retrieve<GeneralPromptProxy>(this, GeneralPromptProxy::NAME); }

void GeneralPromptMediator::InitView() {
    if (!View()) return;
    background_ = std::dynamic_pointer_cast<plat::toolkit::GImage>(View()->GetChild(BackgroundName));
    messageText_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(MessageTextName));
    inTransition_ = View()->GetTransition(InTransitionName);
    outTransition_ = View()->GetTransition(OutTransitionName);
    // The UI manager sizes every view to the root; the toast is its background's size and is placed by its
    // centre, so that it sits in the middle of the root whatever the screen's size.
    if (background_) View()->SetSize(background_->width(), background_->height());
    View()->SetPivot(0.5f, 0.5f, true);
}

void GeneralPromptMediator::OnShow() {
    if (messageText_) messageText_->SetText(GameUtil::GetText(textId_));
    if (View()) {
        const auto& root = plat::toolkit::GRoot::inst();
        View()->SetXY(root.width() / 2, root.height() / 2);
    }
    Required(inTransition_, InTransitionName).Play([this] { OnInTransitionDone(); });
}

void GeneralPromptMediator::DisposeView() { CancelShowTimer(); }

void GeneralPromptMediator::CancelShowTimer() {
    if (showTimerId_ == 0) return;
    TimerUtil::RemoveTimer(showTimerId_);
    showTimerId_ = 0;
}

void GeneralPromptMediator::OnInTransitionDone() {
    CancelShowTimer();
    showTimerId_ = TimerUtil::AddTimer([this] { OnShowTimeout(); }, showTime_, TimerUnit::Second, 1);
}

void GeneralPromptMediator::OnShowTimeout() {
    Required(outTransition_, OutTransitionName).Play([this] { OnOutTransitionDone(); });
}

void GeneralPromptMediator::OnOutTransitionDone() { EventCenter::Broadcast(EventId::GeneralPrompt_CloseGeneralPromptMediator); }

}  // namespace seekpix
