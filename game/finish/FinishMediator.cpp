/*
 * Runs the screen shown when a level is finished: the title, the reward coins and the home, next,
 * download and settings buttons. InitData picks the current level, InitView takes and binds the
 * panel, and OnShown registers the coins' end points, plays the opening and starts the timers for
 * the second sound and for touch. Buttons mostly broadcast requests, and OnADPlayComplete carries
 * out the steps that wait for an ad. Level, picture and panel parts may be null, so they are
 * checked before use. DisposeView takes back the button handlers and timers.
 */
#include "game/finish/FinishMediator.h"

#include "ads/analytics/AttributionManager.h"
#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "core/paths/PathConfig.h"
#include "core/timers/TimerUtil.h"
#include "game/game/GameProxy.h"
#include "game/loading/LoadingType.h"
#include "game/mainview/GoldFlyManager.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/UserResourceType.h"
#include "platform/toolkit/GLoader.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

// Only the first "{0}" is replaced, so "Level {0}" with 12 gives "Level 12"; a pattern without the
// mark comes back unchanged.
std::string FormatOne(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

FinishMediator::FinishMediator()
    : BaseMediator(NAME),
      effectHolder_(std::make_unique<UIGoHolder>()),
      goldCounter_(std::make_shared<ResItemView>(UserResourceType::Gold, false, NAME)) {}

// For callbacks that may run after the mediator is gone: they lock the pointer and do nothing when
// that fails.
std::weak_ptr<FinishMediator> FinishMediator::Weak() { return std::static_pointer_cast<FinishMediator>(Self()); }

void FinishMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &FinishMediator::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &FinishMediator::OnADShowResultFail);
    EventCenter::AddListener(EventId::Setting_SetLanguageComplete, this, &FinishMediator::RefreshTexts);
    EventCenter::AddListener(EventId::Game_UpdateBeautyInfo, this, &FinishMediator::OnUpdateBeautyInfo);
    EventCenter::AddListener(EventId::GoldAnim_StartPlayGoldAnima, this, &FinishMediator::OnStartPlayGoldAnima);
    EventCenter::AddListener(EventId::GoldAnima_PlayGoldAnimaComplete, this, &FinishMediator::OnPlayGoldAnimaComplete);
}

// Mirrors AddEventListeners pair by pair; an event added there needs its removal here, or its
// handler stays registered on this object.
void FinishMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &FinishMediator::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &FinishMediator::OnADShowResultFail);
    EventCenter::RemoveListener(EventId::Setting_SetLanguageComplete, this, &FinishMediator::RefreshTexts);
    EventCenter::RemoveListener(EventId::Game_UpdateBeautyInfo, this, &FinishMediator::OnUpdateBeautyInfo);
    EventCenter::RemoveListener(EventId::GoldAnim_StartPlayGoldAnima, this, &FinishMediator::OnStartPlayGoldAnima);
    EventCenter::RemoveListener(EventId::GoldAnima_PlayGoldAnimaComplete, this,
                                &FinishMediator::OnPlayGoldAnimaComplete);
}

void FinishMediator::InitData() {
    proxy_ = MediatorUtil::Retrieve<GameProxy>(this, GameProxy::NAME);
    // Without a proxy or a current level the screen still opens, but it shows no reward and the
    // download button does nothing.
    level_ = proxy_ ? proxy_->CurrentLevel : nullptr;
    Open();
}

void FinishMediator::InitView() {
    // A view of another type leaves panel_ null, which the later methods test before they touch
    // the panel.
    panel_ = std::dynamic_pointer_cast<FinishPanelCom>(View());
    if (!panel_) return;
    if (panel_->m_goldCounter) goldCounter_->Init(panel_->m_goldCounter, "goldCounter");
    BindButtons();
    // Touches stay off until the frame timer in OnShown, or the end of the coin animation, turns
    // them on.
    panel_->SetTouchable(false);
}

void FinishMediator::OnViewReady() {
    // The counter is copied once, so a language change redraws the title with the same number even
    // if the user's counter has moved on since.
    completedCounter_ = MainUserState::LevelCounter;
    RefreshTexts();
}

void FinishMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_topBar) panel_->m_topBar->SetY(SafeAreaTop());
}

void FinishMediator::OnShow() { OnShown(); }

void FinishMediator::DisposeView() {
    UnbindButtons();
    // The second sound's callback holds a bare this, so its timer must not outlive the view. An id
    // of 0 means that no timer is pending.
    if (secondSoundTimerId_ != 0) TimerUtil::RemoveTimer(secondSoundTimerId_);
    secondSoundTimerId_ = 0;
    if (touchTimerId_ != 0) TimerUtil::RemoveFrameTimer(touchTimerId_);
    touchTimerId_ = 0;
    if (effectHolder_) effectHolder_->ReleaseAll();
    // From here on LoadEffect finds no holder and returns an empty reference.
    effectHolder_.reset();
    goldCounter_->Dispose();
}

void FinishMediator::BindButtons() {
    // A missing button is skipped and its token stays as it was; UnbindButtons makes the same
    // check. The actions capture a bare this, so the handlers have to be removed before the
    // mediator goes away.
    auto bind = [](const auto& button, int& token, std::function<void()> action) {
        if (button) token = button->onClick.Add([action = std::move(action)](plat::toolkit::EventContext&) { action(); });
    };
    bind(panel_->m_homeButton, homeToken_, [this] { OnHomeClick(); });
    bind(panel_->m_nextButton, nextToken_, [this] { OnNextClick(); });
    bind(panel_->m_downloadButton, downloadToken_, [this] { OnDownloadClick(); });
    bind(panel_->m_settingButton, settingToken_, [this] { OnSettingClick(); });
}

void FinishMediator::UnbindButtons() {
    if (!panel_) return;
    if (panel_->m_homeButton) panel_->m_homeButton->onClick.Remove(homeToken_);
    if (panel_->m_nextButton) panel_->m_nextButton->onClick.Remove(nextToken_);
    if (panel_->m_downloadButton) panel_->m_downloadButton->onClick.Remove(downloadToken_);
    if (panel_->m_settingButton) panel_->m_settingButton->onClick.Remove(settingToken_);
}

void FinishMediator::RefreshTexts() {
    if (!panel_) return;
    if (panel_->m_titleText)
        panel_->m_titleText->SetText(FormatOne(GameUtil::GetText(TitleTextId), std::to_string(completedCounter_)));
    if (panel_->m_nextButton && panel_->m_nextButton->m_title)
        panel_->m_nextButton->m_title->SetText(GameUtil::GetText(NextTextId));
}

void FinishMediator::OnShown() {
    if (!panel_) return;
    // The coins start at the reward's icon and land on this screen's gold counter.
    std::shared_ptr<plat::toolkit::GObject> icon =
        panel_->m_rewardLabel ? panel_->m_rewardLabel->GetChild(RewardIconName) : nullptr;
    if (icon) {
        const auto corner = icon->LocalToRoot({0, 0});
        // Registered before the opening plays, because without a transition OnPanelShown runs at
        // once and asks for the coin animation under the same NAME.
        GoldFlyManager::Instance().RegisterRects(NAME, {corner.x, corner.y, icon->width(), icon->height()},
                                                 goldCounter_->GetIconRect());
    }
    if (panel_->m_show) {
        // The coins wait for the end of the opening transition; a panel without one starts them
        // straight away.
        panel_->m_show->Play([weak = Weak()] {
            if (auto self = weak.lock()) self->OnPanelShown();
        });
    } else {
        OnPanelShown();
    }
    AudioManager::Instance().PlaySound(ConstStrings::Success1, false);
    secondSoundTimerId_ = TimerUtil::AddTimer(
        [this] {
            // Clearing the id tells DisposeView that this timer has already fired.
            secondSoundTimerId_ = 0;
            AudioManager::Instance().PlaySound(ConstStrings::Success2, false);
        },
        SecondSoundDelaySeconds, TimerUnit::Second, 1);
    // The screen opens inside the frame of the tap on the last item, before the UI has taken that tap: it takes
    // touches from the next frame, so that the same tap cannot also press the button it lands on.
    touchTimerId_ = TimerUtil::AddFrameTimer(
        [weak = Weak()] {
            if (auto self = weak.lock()) {
                self->touchTimerId_ = 0;
                if (self->panel_) self->panel_->SetTouchable(true);
            }
        },
        1, 1);
    // Leaves only now, so that a screen without a level still plays its sounds and gets its
    // touches back.
    if (!level_) return;
    if (panel_->m_rewardLabel && panel_->m_rewardLabel->m_title)
        panel_->m_rewardLabel->m_title->SetText(FormatOne(RewardTextFormat, std::to_string(level_->RewardGold)));
    if (panel_->m_downloadButton && panel_->m_downloadButton->m_adBadge)
        panel_->m_downloadButton->m_adBadge->SetVisible(!(level_->Picture && level_->Picture->IsSaved));
}

void FinishMediator::OnPanelShown() {
    if (!level_) return;
    EventCenter::Broadcast<std::string, UserResourceType, int>(EventId::GoldAnim_PlayGoldAnima, NAME,
                                                              UserResourceType::Gold, level_->RewardGold);
}

void FinishMediator::OnUpdateBeautyInfo(std::int32_t pictureId) {
    // The event may concern another picture, so only the id of this level's picture passes; 0 is
    // ignored in any case.
    if (pictureId == 0 || !level_ || !level_->Picture || level_->Picture->Id != pictureId) return;
    if (panel_ && panel_->m_downloadButton && panel_->m_downloadButton->m_adBadge)
        panel_->m_downloadButton->m_adBadge->SetVisible(!level_->Picture->IsSaved);
}

void FinishMediator::OnStartPlayGoldAnima() {
    if (panel_ && panel_->m_goldCounter) panel_->m_goldCounter->SetVisible(true);
}

void FinishMediator::OnPlayGoldAnimaComplete() {
    if (!panel_) return;
    panel_->SetTouchable(true);
    // The label goes once the coins have landed, since the reward has then moved to the gold
    // counter.
    if (panel_->m_rewardLabel) panel_->m_rewardLabel->SetVisible(false);
}

// The tap only reports the click and asks for the interstitial; the level changes later, when
// OnADPlayComplete receives InterAD_Next and calls GoNextLevel.
void FinishMediator::OnNextClick() {
    AttributionManager::Instance().SendEvent(AttributionManager::ClickNext);
    ShowNextInterstitial();
}

void FinishMediator::ShowNextInterstitial() {
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_Next);
}

void FinishMediator::GoNextLevel() {
    EventCenter::Broadcast(EventId::Game_StartNextLevel);
    EventCenter::Broadcast<LoadingType>(EventId::Loading_BuildLoadingMediator, LoadingType::Replay);
}

// Unlike the next button, this does not wait for the ad: loading the main view is requested first,
// and OnADPlayComplete has no branch for InterAD_BackMain.
void FinishMediator::OnHomeClick() {
    EventCenter::Broadcast<LoadingType>(EventId::Loading_BuildLoadingMediator, LoadingType::Game2Main);
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_BackMain);
}

void FinishMediator::OnDownloadClick() {
    if (!level_ || !level_->Picture) return;
    // A saved picture goes to the gallery at once, even while an ad request is pending.
    if (level_->Picture->IsSaved) {
        level_->Picture->SaveToGallery();
        return;
    }
    if (isAdBusy_) return;
    // Set before the broadcast, so that an answer arriving during the call clears the flag for
    // good instead of being overwritten. While it is set, further taps ask for no second ad.
    isAdBusy_ = true;
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, ADPlacement::SaveBeauty, level_->Picture->Id);
}

void FinishMediator::OnSettingClick() { EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator); }

void FinishMediator::OnADPlayComplete(ADPlacement placement, int parameter) {
    if (placement == ADPlacement::InterAD_Next) {
        // The picture's id went out with the request and must come back: a SaveBeauty ad asked for
        // with 7 saves only if the parameter is 7 and this level's picture is still 7.
        GoNextLevel();
    } else if (placement == ADPlacement::SaveBeauty && level_ && level_->Picture && parameter == level_->Picture->Id) {
        isAdBusy_ = false;
        level_->Picture->SaveToGallery();
    }
}

void FinishMediator::OnADShowResultFail(int placement) {
    // This event carries the placement as a plain int, hence the cast. Clearing the flag lets the
    // player ask for the ad again, and nothing is saved.
    if (placement == static_cast<int>(ADPlacement::SaveBeauty)) isAdBusy_ = false;
}

// Only announces the wish to close; no state of the screen is released here.
void FinishMediator::CloseSelf() { EventCenter::Broadcast(EventId::Finished_CloseFinishedMediator); }

plat::engine::Ref<plat::engine::SceneObject> FinishMediator::LoadEffect(const std::string& path) {
    // Needs both the holder and the panel, so a call before InitView or after DisposeView gives an
    // empty reference, which callers must expect.
    if (!effectHolder_ || !panel_) return {};
    return effectHolder_->Load(path, nullptr, nullptr, {EffectScale, EffectScale, EffectScale});
}

}  // namespace seekpix
