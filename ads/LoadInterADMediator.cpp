#include "ads/LoadInterADMediator.h"

#include <fmt/format.h>

#include "ads/formats/InterstitialADController.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Debug.h"

namespace seekpix {

LoadInterADMediator::LoadInterADMediator() : BaseMediator(NAME) {}

void LoadInterADMediator::OpenForPlacement(ADPlacement placement) {
    plat::engine::Debug::LogError(fmt::format(OpenLogFormat, static_cast<int>(placement)));
    Placement = placement;
    // A request still pending (a second request while the popup is open) is answered first.
    InterstitialADController::Instance().BeginRequest(static_cast<int>(placement));
    Open();
}

void LoadInterADMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::AD_OnADsLoadComplete, this, &LoadInterADMediator::OnADsLoadComplete);
}

void LoadInterADMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::AD_OnADsLoadComplete, this, &LoadInterADMediator::OnADsLoadComplete);
}

void LoadInterADMediator::InitView() {
    if (!View()) return;
    LoadingTransition = View()->GetTransition(LoadingTransitionName);
    TitleText = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(TitleTextName));
    CountText = std::dynamic_pointer_cast<plat::toolkit::GTextField>(View()->GetChild(CountTextName));
    // Touches on the popup's body stop there (the body takes them); the view itself spans the screen and
    // stays open to touches around the body, so that a tap there reaches the modal mask, which closes the
    // popup. An opaque view would swallow that tap.
    View()->SetOpaque(false);
}

void LoadInterADMediator::OnShow() {
    // A second open replaces the first one's time-out rather than leaving it to fire as well.
    CancelTimer();
    Loaded = false;
    TimedOut = false;
    auto& interstitial = InterstitialADController::Instance();
    if (interstitial.IsReady()) {
        Loaded = true;
        ReadyAtOpen = true;
        Timeout = ReadyTimeout;
        interstitial.Show();
    } else {
        ReadyAtOpen = false;
        Timeout = LoadTimeout;
        interstitial.Load();
    }
    TimerId = TimerUtil::AddTimer([this] { OnTimeout(); }, Timeout, TimerUnit::Second, 1);
    PlayLoadingLoop();
}

void LoadInterADMediator::PlayLoadingLoop() {
    if (LoadingTransition) LoadingTransition->Play([this] { PlayLoadingLoop(); });
}

void LoadInterADMediator::DisposeView() {
    CancelTimer();
    if (LoadingTransition) LoadingTransition->Stop(false, false);
}

bool LoadInterADMediator::RequestPending() const {
    return InterstitialADController::Instance().PendingRequest() == static_cast<int>(Placement);
}

void LoadInterADMediator::OnMaskClick() {
    auto& interstitial = InterstitialADController::Instance();
    if (RequestPending() && !interstitial.IsShowingRequest()) interstitial.CompleteRequest();
    Close();
}

void LoadInterADMediator::OnADsLoadComplete(ADPlacement) {
    Loaded = true;
    CancelTimer();
    // Asked for only while the request waits for its ad: not once its ad shows, nor once it is complete.
    const bool askForShow =
        !TimedOut && RequestPending() && !InterstitialADController::Instance().IsShowingRequest();
    const ADPlacement placement = Placement;
    Close();
    if (askForShow)
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, placement, static_cast<int>(placement));
}

void LoadInterADMediator::OnTimeout() {
    // Closing removes this popup; it stays alive until the handler has returned.
    const auto self = Self();
    CancelTimer();
    TimedOut = true;
    auto& interstitial = InterstitialADController::Instance();
    if (RequestPending()) {
        if (ReadyAtOpen || Loaded) interstitial.Show();
        else interstitial.CompleteRequest();
    }
    Close();
}

void LoadInterADMediator::CancelTimer() {
    if (TimerId == 0) return;
    TimerUtil::RemoveTimer(TimerId);
    TimerId = 0;
}

void LoadInterADMediator::Countdown() {
    Timeout -= 1;
    if (CountText) CountText->SetText(fmt::format(CountFormat, Timeout));
    if (Timeout > 0) return;
    TimedOut = true;
    CancelTimer();
    const ADPlacement placement = Placement;
    const bool loaded = Loaded;
    const std::string reason = timeOverReason_;
    const auto self = Self();
    Close();
    if (!loaded) EventCenter::Broadcast<ADPlacement, std::string>(EventId::AD_LoadInterADTimeOver, placement, reason);
}

void LoadInterADMediator::Close() { EventCenter::Broadcast(EventId::AD_CloseLoadInterADMediator); }

}  // namespace seekpix
