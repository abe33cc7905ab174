/*
 * Shows a network-wait overlay whose two ways out, a one-shot timer and a connection event, both
 * end in the same close broadcast. The timer id is the shared state: zero means no timer is
 * pending.
 */
#include "game/loading/NetLoadingMediator.h"

#include "core/events/EventCenter.h"
#include "core/startup/NetworkHelper.h"
#include "core/timers/TimerUtil.h"

namespace seekpix {

NetLoadingMediator::NetLoadingMediator() : BaseMediator(NAME), closeDelay_(1.5f), goHolder_(std::make_unique<UIGoHolder>()) {}

// The wait time is stored before opening because OnShow reads it to decide whether to start the
// timer.
void NetLoadingMediator::ShowWithWait(float seconds) {
    waitTime_ = seconds;
    Open();
}

void NetLoadingMediator::AddEventListeners() {
    AddEventListener(EventId::Net_UpdateNetConnectState, Callback<bool>(this, &NetLoadingMediator::OnUpdateNetConnectState));
}

void NetLoadingMediator::InitView() {
    spinnerGraph_ = std::dynamic_pointer_cast<plat::toolkit::GGraph>(GetChild(SpinnerGraphName));
}

void NetLoadingMediator::OnShow() {
    if (waitTime_ > 0) closeTimerId_ = TimerUtil::AddTimer([this] { CloseNow(); }, closeDelay_, TimerUnit::Second, 1);
}

// The event's own flag is ignored; the network is asked afresh.
void NetLoadingMediator::OnUpdateNetConnectState(bool /*reachable*/) {
    if (NetworkHelper::IsNetworkReachable()) EventCenter::Broadcast(EventId::Loading_CloseNetLoadingMediator);
}

void NetLoadingMediator::CloseNow() {
    TimerUtil::RemoveTimer(closeTimerId_);
    // Zeroed before the broadcast, so a disposal it triggers finds no timer to remove.
    closeTimerId_ = 0;
    EventCenter::Broadcast(EventId::Loading_CloseNetLoadingMediator);
}

void NetLoadingMediator::DisposeView() {
    if (closeTimerId_ != 0) TimerUtil::RemoveTimer(closeTimerId_);
    closeTimerId_ = 0;
    if (goHolder_) goHolder_->ReleaseAll();
    goHolder_.reset();
}

}  // namespace seekpix
