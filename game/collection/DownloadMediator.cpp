/*
 * Shows one picture and saves it to the gallery, at once or after a rewarded video. A click on
 * save either saves directly or broadcasts a video request carrying the picture's id; the result
 * comes back through the ad events, where the id decides whether it belongs here. isAdBusy_ spans
 * the time from request to result. The picture has to be set before the view is shown, since
 * OnShown does nothing without one.
 */
#include "game/collection/DownloadMediator.h"

#include "core/events/EventCenter.h"
#include "ui/helpers/GameUtil.h"
#include "ui/helpers/UIHelper.h"

namespace seekpix {

DownloadMediator::DownloadMediator() : BaseMediator(NAME) {}

void DownloadMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &DownloadMediator::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &DownloadMediator::OnADShowResultFail);
    EventCenter::AddListener(EventId::Setting_SetLanguageComplete, this, &DownloadMediator::RefreshTexts);
    EventCenter::AddListener(EventId::Game_UpdateBeautyInfo, this, &DownloadMediator::OnUpdateBeautyInfo);
}

// Has to mirror AddEventListeners entry for entry: a listener left behind would still be
// registered with this object after the preview is gone.
void DownloadMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &DownloadMediator::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &DownloadMediator::OnADShowResultFail);
    EventCenter::RemoveListener(EventId::Setting_SetLanguageComplete, this, &DownloadMediator::RefreshTexts);
    EventCenter::RemoveListener(EventId::Game_UpdateBeautyInfo, this, &DownloadMediator::OnUpdateBeautyInfo);
}

void DownloadMediator::InitView() {
    panel_ = plat::toolkit::CastObject<DownloadPanelCom>(View(), "picture preview");
    if (panel_) BindButtons();
}

void DownloadMediator::OnViewReady() { RefreshTexts(); }

void DownloadMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_topBar) panel_->m_topBar->SetY(SafeAreaTop());
}

void DownloadMediator::OnShow() { OnShown(); }

void DownloadMediator::DisposeView() { UnbindButtons(); }

void DownloadMediator::BindButtons() {
    if (panel_->m_closeButton)
        closeToken_ = panel_->m_closeButton->onClick.Add([this](plat::toolkit::EventContext&) { OnCloseClick(); });
    if (panel_->m_saveButton)
        saveToken_ = panel_->m_saveButton->onClick.Add([this](plat::toolkit::EventContext&) { OnDownloadClick(); });
}

void DownloadMediator::UnbindButtons() {
    if (!panel_) return;
    if (panel_->m_closeButton) panel_->m_closeButton->onClick.Remove(closeToken_);
    if (panel_->m_saveButton) panel_->m_saveButton->onClick.Remove(saveToken_);
    closeToken_ = saveToken_ = 0;
}

void DownloadMediator::RefreshTexts() {
    if (panel_ && panel_->m_titleText) panel_->m_titleText->SetText(GameUtil::GetText(TitleTextId));
}

void DownloadMediator::ShowAdBadge() {
    // Reads picture_ unchecked; both callers test it first.
    if (panel_ && panel_->m_saveButton && panel_->m_saveButton->m_adBadge)
        panel_->m_saveButton->m_adBadge->SetVisible(!picture_->IsSaved);
}

void DownloadMediator::OnShown() {
    if (!picture_ || !panel_) return;
    ShowAdBadge();
    if (panel_->m_picture) UIHelper::SetSprite(panel_->m_picture.get(), picture_->GetSprite());
}

void DownloadMediator::OnCloseClick() { EventCenter::Broadcast(EventId::Collection_CloseDownloadMediator); }

void DownloadMediator::OnDownloadClick() {
    if (!picture_) return;
    // A saved picture needs no video, so this path comes before the busy check and works even
    // while a request is pending.
    if (picture_->IsSaved) {
        picture_->SaveToGallery();
        return;
    }
    if (isAdBusy_) return;
    // Set before the broadcast: if the ad code reports a failure during the call, the flag is
    // cleared afterwards and not set again.
    isAdBusy_ = true;
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, ADPlacement::SaveBeauty, picture_->Id);
}

void DownloadMediator::OnADPlayComplete(ADPlacement placement, int parameter) {
    // With picture 12 shown, a completed SaveBeauty video for 15 is ignored and leaves the busy
    // flag as it is.
    if (placement != ADPlacement::SaveBeauty || !picture_ || parameter != picture_->Id) return;
    isAdBusy_ = false;
    picture_->SaveToGallery();
}

void DownloadMediator::OnADShowResultFail(int placement) {
    // A failure carries no picture id, so the placement alone ends the wait and lets the next
    // click ask again.
    if (placement == static_cast<int>(ADPlacement::SaveBeauty)) isAdBusy_ = false;
}

void DownloadMediator::OnUpdateBeautyInfo(std::int32_t pictureId) {
    if (pictureId == 0 || !picture_ || picture_->Id != pictureId) return;
    ShowAdBadge();
}

}  // namespace seekpix
