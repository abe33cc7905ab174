/*
 * Offers two ways on once the hearts are gone and turns each tap into events, changing no level
 * state itself. Revive asks for a rewarded video and waits for a listener call: completion
 * broadcasts the heart recovery and closes the popup, while failure only frees the button again.
 * Retry waits for no answer. InitView fills panel_, on which the button handlers and texts depend,
 * and DisposeView takes back the handlers and the touch timer.
 */
#include "game/game/LifeOverMediator.h"

#include "ads/analytics/AttributionManager.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

LifeOverMediator::LifeOverMediator() : BaseMediator(NAME) {}

void LifeOverMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &LifeOverMediator::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &LifeOverMediator::OnADShowResultFail);
    EventCenter::AddListener(EventId::Setting_SetLanguageComplete, this, &LifeOverMediator::RefreshTexts);
}

void LifeOverMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &LifeOverMediator::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &LifeOverMediator::OnADShowResultFail);
    EventCenter::RemoveListener(EventId::Setting_SetLanguageComplete, this, &LifeOverMediator::RefreshTexts);
}

void LifeOverMediator::InitData() { Open(); }

void LifeOverMediator::InitView() {
    panel_ = std::dynamic_pointer_cast<LifeOverPanelCom>(View());
    if (!panel_) return;
    BindButtons();
    // The popup opens inside the frame of the tap that lost the last heart, before the UI has taken that tap:
    // it takes touches from the next frame, so that the same tap cannot also press the button it lands on.
    panel_->SetTouchable(false);
    // The timer holds only a weak pointer, so a popup that is gone by the next frame is neither
    // kept alive nor touched. Clearing the id in the callback tells DisposeView that no timer is
    // left to remove.
    std::weak_ptr<LifeOverMediator> self = std::static_pointer_cast<LifeOverMediator>(Self());
    touchTimerId_ = TimerUtil::AddFrameTimer(
        [self] {
            if (auto popup = self.lock()) {
                popup->touchTimerId_ = 0;
                if (popup->panel_) popup->panel_->SetTouchable(true);
            }
        },
        1, 1);
}

void LifeOverMediator::OnViewReady() { RefreshTexts(); }

void LifeOverMediator::DisposeView() {
    // The button handlers capture a raw this, so they must come off the panel while this object
    // still exists; the tokens kept by BindButtons say which ones to remove.
    UnbindButtons();
    if (touchTimerId_ != 0) TimerUtil::RemoveFrameTimer(touchTimerId_);
    touchTimerId_ = 0;
}

void LifeOverMediator::BindButtons() {
    if (panel_->m_reviveButton)
        reviveToken_ = panel_->m_reviveButton->onClick.Add([this](plat::toolkit::EventContext&) { OnReviveClick(); });
    if (panel_->m_retryButton)
        retryToken_ = panel_->m_retryButton->onClick.Add([this](plat::toolkit::EventContext&) { OnRetryClick(); });
}

void LifeOverMediator::UnbindButtons() {
    if (!panel_) return;
    if (panel_->m_reviveButton) panel_->m_reviveButton->onClick.Remove(reviveToken_);
    if (panel_->m_retryButton) panel_->m_retryButton->onClick.Remove(retryToken_);
}

void LifeOverMediator::RefreshTexts() {
    if (!panel_) return;
    if (panel_->m_titleText) panel_->m_titleText->SetText(GameUtil::GetText(MessageTextId));
    if (panel_->m_retryButton && panel_->m_retryButton->m_title)
        panel_->m_retryButton->m_title->SetText(GameUtil::GetText(RetryTextId));
}

void LifeOverMediator::OnMaskClick() { OnCloseClick(); }

void LifeOverMediator::OnCloseClick() { EventCenter::Broadcast(EventId::Game_CloseGameFailMediator); }

void LifeOverMediator::OnReviveClick() {
    // Stays set until a video of this placement is reported complete or failed, so further taps
    // cannot request a second one meanwhile.
    if (isAdBusy_) return;
    isAdBusy_ = true;
    AttributionManager::Instance().SendClaimRewardedAd(static_cast<int>(ADPlacement::RecoveryHeartNum));
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, ADPlacement::RecoveryHeartNum, ReviveHearts);
}

void LifeOverMediator::OnADPlayComplete(ADPlacement placement, int parameter) {
    // Only the pair sent by OnReviveClick passes: RecoveryHeartNum with 3 revives,
    // RecoveryHeartNum with 1 is ignored.
    if (placement != ADPlacement::RecoveryHeartNum || parameter != ReviveHearts) return;
    isAdBusy_ = false;
    EventCenter::Broadcast(EventId::Game_LevelRecoveryHeartNum);
    OnCloseClick();
}

void LifeOverMediator::OnADShowResultFail(int placement) {
    if (placement == static_cast<int>(ADPlacement::RecoveryHeartNum)) isAdBusy_ = false;
}

void LifeOverMediator::OnRetryClick() {
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    OnCloseClick();
    // Uses no member, so it does not depend on what the close event did to the popup.
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_retry);
}

}  // namespace seekpix
