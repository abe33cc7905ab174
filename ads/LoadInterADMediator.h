#pragma once
// The small modal popup before every interstitial: a looping loading animation while the interstitial is
// shown at once (one is ready) or loaded with a time-out. It guarantees the asking feature one completion:
// the interstitial's close (or failure) completes the request; when nothing loads in time, or the player
// taps the mask while the popup waits, the popup completes it itself and the feature goes on without an
// ad. Once the request is complete, or its ad is on the screen, the popup asks for nothing more.
//
// Three roads, for a placement p: ready at open: shown at once, the popup closes after 0.5 s; not ready and
// a load ends within 5 s: the popup closes and asks for the show (Ad_StartToWatchADs p, p); no load within
// 5 s: the popup completes the request and closes. A tap on the body does nothing; a tap around it reaches
// the modal mask. Main thread only.
#include <memory>
#include <string>

#include "ads/ADPlacement.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class LoadInterADMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LoadInterADMediator";
    static constexpr const char* LoadingTransitionName = "LoadingTransition";
    static constexpr const char* TitleTextName = "TitleText";
    static constexpr const char* CountTextName = "CountText";
    static constexpr float ReadyTimeout = 0.5f;
    static constexpr float LoadTimeout = 5.0f;
    static constexpr const char* OpenLogFormat = "interstitial popup for placement {}";
    static constexpr const char* CountFormat = "{}";

    std::shared_ptr<plat::toolkit::Transition> LoadingTransition;
    // No running code writes these two.
    std::shared_ptr<plat::toolkit::GTextField> TitleText;
    std::shared_ptr<plat::toolkit::GTextField> CountText;
    int TimerId = 0;
    float Timeout = 0;
    bool Loaded = false;
    ADPlacement Placement = ADPlacement::InterAD_Next;
    bool TimedOut = false;
    bool ReadyAtOpen = false;

    LoadInterADMediator();

    void OpenForPlacement(ADPlacement placement);

    bool CloseOnMaskClick() const override { return true; }
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override {}
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;
    // The player tapped the mask: a request still waiting for its ad completes now; the popup closes.
    void OnMaskClick() override;

    void OnADsLoadComplete(ADPlacement placement);
    void OnTimeout();
    void CancelTimer();
    // A countdown kept with the popup; nothing calls it.
    void Countdown();

private:
    // Asks the facade to remove the popup.
    static void Close();
    void PlayLoadingLoop();
    // The popup's request is still waiting for its completion.
    bool RequestPending() const;

    // The reason of the never-sent time-over event; nothing sets it.
    std::string timeOverReason_;
};

}  // namespace seekpix
