/*
 * Handles stage taps, the guide hand and the bookkeeping of coin flights on one permanent layer.
 * Each tap is converted to UI coordinates, plays the tap effect and may hide the hand. For gold,
 * the layer records type and amount, hands the flight to GoldFlyManager and credits the player
 * when the completion event returns. The flying flag links those two steps and must be set before
 * the flight starts.
 */
#include "game/mainview/ClickMediator.h"

#include "core/events/EventCenter.h"
#include "core/paths/PathConfig.h"
#include "game/mainview/GoldFlyManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"
#include "ui/helpers/AppConstants.h"

namespace seekpix {

// Each effect is one reused object that later calls only move and reactivate. The y axis is
// flipped on the way: p = (300, 500, 0) gives the local position (300, -500, 0). After DisposeView
// there is no holder, and the result is false.
bool ClickMediator::ShowEffect(plat::engine::Ref<plat::engine::SceneObject>& effect, const char* path,
                               plat::toolkit::GGraph* graph, plat::engine::Vector3 p) {
    if (!goHolder) return false;
    if (!effect) {
        effect = goHolder->Load(path, nullptr, graph, {EffectScale, EffectScale, EffectScale});
        // The click layer stays for the app's life, across every scene load; so do its effects.
        if (effect) plat::engine::SceneObject::DontDestroyOnLoad(*effect);
    }
    if (!effect) return false;
    effect->SetActive(true);
    // Scene objects in UI graphs stand in UI pixels with y up.
    effect->transform().SetLocalPosition({p.x, -p.y, p.z});
    return true;
}

ClickMediator::ClickMediator() : BaseMediator(NAME), goHolder(std::make_unique<UIGoHolder>()) {}

// Each listener added here has its match in RemoveEventListeners; a new one must go into both.
void ClickMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::GoldAnim_PlayGoldAnima, this, &ClickMediator::OnPlayGoldAnima);
    EventCenter::AddListener(EventId::GoldAnim_StartPlayGoldAnima, this, &ClickMediator::OnStartPlayGoldAnima);
    EventCenter::AddListener(EventId::GoldAnima_PlayGoldAnimaComplete, this, &ClickMediator::OnPlayGoldAnimaComplete);
    EventCenter::AddListener(EventId::Game_ShowGuideHand, this, &ClickMediator::OnShowGuideHand);
    EventCenter::AddListener(EventId::Game_HideGuideHand, this, &ClickMediator::OnHideGuideHand);
}

void ClickMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::GoldAnim_PlayGoldAnima, this, &ClickMediator::OnPlayGoldAnima);
    EventCenter::RemoveListener(EventId::GoldAnim_StartPlayGoldAnima, this, &ClickMediator::OnStartPlayGoldAnima);
    EventCenter::RemoveListener(EventId::GoldAnima_PlayGoldAnimaComplete, this,
                                &ClickMediator::OnPlayGoldAnimaComplete);
    EventCenter::RemoveListener(EventId::Game_ShowGuideHand, this, &ClickMediator::OnShowGuideHand);
    EventCenter::RemoveListener(EventId::Game_HideGuideHand, this, &ClickMediator::OnHideGuideHand);
}

void ClickMediator::InitView() {
    panel = plat::toolkit::CastObject<ClickPanelCom>(View(), "click layer view");
    // The stage is shared and not owned by this view, so the token is kept for DisposeView to take
    // the handler off again.
    stageClickToken_ = plat::toolkit::Stage::inst().onClick.Add([this](plat::toolkit::EventContext&) { OnStageTouch(); });
}

void ClickMediator::DisposeView() {
    plat::toolkit::Stage::inst().onClick.Remove(stageClickToken_);
    if (goHolder) goHolder->ReleaseAll();
    goHolder.reset();
    if (auto* skeleton = tapSkeleton.get()) {
        skeleton->Skeleton()->State().RemoveCompleteListener(tapCompleteToken_);
        skeleton->Skeleton()->State().ClearTracks();
    }
    tapSkeleton = nullptr;
}

void ClickMediator::OnPlayGoldAnima(std::string panelKey, UserResourceType type, int amount) {
    // One flight at a time: the one under way ends here and is credited with its own amount.
    if (flying_) GoldFlyManager::Instance().FinishPlay();
    // Overwritten only after the earlier flight has ended, since its completion credits these same
    // fields. With 50 under way and 30 arriving, 50 is credited first and then 30 is recorded.
    flyResourceType = type;
    flyAmount = amount;
    // The flag is still false here, so a completion event arriving later credits nothing.
    if (panelKey.empty()) return;
    // Nothing would fly and no completion would come: the gold is the player's now, and nothing is blocked.
    if (!GoldFlyManager::Instance().HasRects(panelKey)) {
        EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, type, amount);
        return;
    }
    // Set before Play because the flight can complete inside that call: an amount smaller than
    // GoldPerCoin makes no coin and ends at once. Set afterwards, the flag would miss that
    // completion, the gold would go uncredited and the layer would keep blocking touches.
    flying_ = true;
    if (View()) View()->SetOpaque(true);
    GoldFlyManager::Instance().Play(View(), panelKey, amount);
}

void ClickMediator::OnPlayGoldAnimaComplete() {
    // Only a flight this layer started is credited, and once.
    if (!flying_) return;
    // Cleared before the credit is sent, so a repeated completion, even one raised by a listener
    // of that broadcast, is ignored.
    flying_ = false;
    if (View()) View()->SetOpaque(false);
    // The recorded amount is credited, not the coins' sum, so the remainder of the division counts
    // too: were GoldPerCoin 10, an amount of 57 would fly five coins and still credit 57.
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, flyResourceType, flyAmount);
}

void ClickMediator::OnShowGuideHand(plat::engine::Vector2 position, bool hideOnTouch) {
    ShowGuideHand(position, hideOnTouch);
}

// With hideOnTouch true the very next tap hides the hand; with false, taps leave it alone until
// its animation has completed once.
void ClickMediator::ShowGuideHand(plat::engine::Vector2 position, bool hideOnTouch) {
    AppConstants::HideGuideHandOnTouch = hideOnTouch;
    if (!panel || !ShowEffect(guideHand, PathConfig::GuideHandTemplate, panel->m_guideHolder.get(), {position.x, position.y, 0}))
        return;
    if (!guideHandSkeleton) guideHandSkeleton = plat::skeleton::SkeletonComponent::FindIn(*guideHand);
    auto* skeleton = guideHandSkeleton.get();
    if (!skeleton) return;
    // One listener however often the hand is shown.
    skeleton->Skeleton()->State().RemoveCompleteListener(guideCompleteToken_);
    guideCompleteToken_ = skeleton->Skeleton()->State().AddCompleteListener(
        [this](const plat::skeleton::TrackEntry& entry) { OnGuideHandAnimationComplete(entry.animation); });
    // Clearing the tracks makes the gesture start from its beginning when the hand is shown again
    // midway.
    skeleton->Skeleton()->State().ClearTracks();
    skeleton->Skeleton()->State().SetAnimation(0, TipsAnimation, true);
}

void ClickMediator::OnGuideHandAnimationComplete(const std::string& animation) {
    // Once the hand has shown its gesture in full, the next tap anywhere hides it.
    if (animation == TipsAnimation && !AppConstants::HideGuideHandOnTouch) AppConstants::HideGuideHandOnTouch = true;
}

void ClickMediator::OnHideGuideHand() { HideGuideHand(); }

// The hand is only deactivated, so the next ShowGuideHand reuses the loaded object.
void ClickMediator::HideGuideHand() {
    if (guideHand) guideHand->SetActive(false);
}

void ClickMediator::OnStageTouch() {
    const auto touch = plat::toolkit::Stage::inst().touchPosition();
    const auto scale = plat::toolkit::GRoot::inst().scale();
    // Dividing by the root's scale turns stage pixels into UI units: a touch at (540, 960) with
    // scale 1.5 becomes (360, 640).
    const plat::engine::Vector2 position{touch.x / scale.x, touch.y / scale.y};
    if (TapEffectEnabled)
        PlayClickEffect({position.x, position.y, 0});
    else
        TapEffectEnabled = true;
    // Independent of the tap effect: a tap whose effect was suppressed still hides the hand.
    if (AppConstants::HideGuideHandOnTouch) HideGuideHand();
}

// There is a single tap effect, so a quick second tap moves it to the new point and restarts it
// there. The listener is added only when the skeleton is first found, which keeps one token enough
// for disposal.
void ClickMediator::PlayClickEffect(plat::engine::Vector3 p) {
    if (!panel || !ShowEffect(tapEffect, PathConfig::ClickEffectTemplate, panel->m_effectHolder.get(), p)) return;
    if (!tapSkeleton) {
        tapSkeleton = plat::skeleton::SkeletonComponent::FindIn(*tapEffect);
        if (auto* skeleton = tapSkeleton.get())
            tapCompleteToken_ = skeleton->Skeleton()->State().AddCompleteListener(
                [this](const plat::skeleton::TrackEntry& entry) { OnTapAnimationComplete(entry.animation); });
    }
    if (auto* skeleton = tapSkeleton.get()) {
        skeleton->Skeleton()->State().ClearTracks();
        skeleton->Skeleton()->State().SetAnimation(0, IdleAnimation, false);
    }
}

}  // namespace seekpix
