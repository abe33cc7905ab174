/*
 * Drives the in-game HUD from events: the rules change the level, an event says what changed, and
 * the handler redraws only that part from the shared level data. A find marks its icon and then
 * either reorders the item bar or, on the last item, plays the effect and asks for the finish
 * screen. Button taps spend or buy hints through resource events instead of changing the amounts
 * here. A one-shot timer brings up a guide hand in the early levels and is restarted by each find
 * and each lost heart.
 */
#include "game/game/GameMediator.h"

#include <algorithm>
#include <string>

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "core/log/LogManager.h"
#include "core/paths/PathConfig.h"
#include "core/timers/TimerUtil.h"
#include "game/game/GameProxy.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTween.h"
#include "ui/helpers/GameUtil.h"
#include "ui/helpers/UIHelper.h"

namespace seekpix {
namespace {

// Starts the particle systems on the object itself, then goes down through its children, so an
// effect built from nested objects plays as a whole.
void PlayParticlesBelow(plat::engine::SceneObject& object) {
    for (auto* system : object.GetComponents<plat::engine::ParticleSystem>()) system->Play();
    const auto& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)) PlayParticlesBelow(child->sceneObject());
}

}  // namespace

GameMediator::GameMediator()
    : BaseMediator(NAME),
      goldCounter_(std::make_shared<ResItemView>(UserResourceType::Gold, false, NAME)),
      itemViews_(std::make_shared<std::vector<std::shared_ptr<LevelItemView>>>()),
      effectHolder_(std::make_unique<UIGoHolder>()) {}

void GameMediator::AddEventListeners() {
    EventCenter::AddListener(EventId::MainView_UpdateUserResource, this, &GameMediator::OnUpdateUserResource);
    EventCenter::AddListener(EventId::Game_UpdateLevelInfo, this, &GameMediator::OnUpdateLevelInfo);
    EventCenter::AddListener(EventId::Game_UpdateNewLevelInfo, this, &GameMediator::OnUpdateNewLevelInfo);
    EventCenter::AddListener(EventId::Game_FindOneItem, this, &GameMediator::OnFindOneItem);
    EventCenter::AddListener(EventId::Game_ShowBeautyComplete, this, &GameMediator::OnShowBeautyComplete);
    EventCenter::AddListener(EventId::Game_LoseOneHeart, this, &GameMediator::OnLoseOneHeart);
    EventCenter::AddListener(EventId::Loading_CloseLoadingMediator, this, &GameMediator::OnCloseLoadingMediator);
}

void GameMediator::RemoveEventListeners() {
    EventCenter::RemoveListener(EventId::MainView_UpdateUserResource, this, &GameMediator::OnUpdateUserResource);
    EventCenter::RemoveListener(EventId::Game_UpdateLevelInfo, this, &GameMediator::OnUpdateLevelInfo);
    EventCenter::RemoveListener(EventId::Game_UpdateNewLevelInfo, this, &GameMediator::OnUpdateNewLevelInfo);
    EventCenter::RemoveListener(EventId::Game_FindOneItem, this, &GameMediator::OnFindOneItem);
    EventCenter::RemoveListener(EventId::Game_ShowBeautyComplete, this, &GameMediator::OnShowBeautyComplete);
    EventCenter::RemoveListener(EventId::Game_LoseOneHeart, this, &GameMediator::OnLoseOneHeart);
    EventCenter::RemoveListener(EventId::Loading_CloseLoadingMediator, this, &GameMediator::OnCloseLoadingMediator);
}

void GameMediator::InitData() {
    proxy_ = MediatorUtil::Retrieve<GameProxy>(this, GameProxy::NAME);
    // The level is taken before Open, so view callbacks find it whenever they run. Without a proxy
    // it stays null, and the refresh methods then draw nothing for it.
    level_ = proxy_ ? proxy_->CurrentLevel : nullptr;
    Open();
}

void GameMediator::InitView() {
    panel_ = std::dynamic_pointer_cast<GamePanelCom>(View());
    if (!panel_) return;
    if (panel_->m_goldCounter) goldCounter_->Init(panel_->m_goldCounter, "goldCounter");
    heartButtons_.clear();
    if (panel_->m_heartList) {
        // Keys start at 1 so that they compare directly with the heart count. Only buttons use up
        // a key; another kind of child in the list leaves no gap in the numbering.
        int key = 1;
        for (int i = 0; i < panel_->m_heartList->numChildren(); ++i)
            if (auto button = std::dynamic_pointer_cast<plat::toolkit::GButton>(panel_->m_heartList->GetChildAt(i)))
                heartButtons_[key++] = button;
    }
    BindButtons();
}

void GameMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_topBar) panel_->m_topBar->SetY(SafeAreaTop());
}

void GameMediator::OnShow() { Refresh(); }

void GameMediator::DisposeView() {
    // The click handlers hold a bare pointer to this mediator, so they must come off the buttons
    // before it goes away.
    UnbindButtons();
    StopGuideTimer();
    if (effectHolder_) effectHolder_->ReleaseAll();
    effectHolder_.reset();
    goldCounter_->Dispose();
}

void GameMediator::BindButtons() {
    if (panel_->m_settingButton)
        settingClickToken_ = panel_->m_settingButton->onClick.Add([this](plat::toolkit::EventContext&) { OnSettingClick(); });
    if (panel_->m_hintButton)
        hintClickToken_ = panel_->m_hintButton->onClick.Add([this](plat::toolkit::EventContext&) { OnHintClick(); });
}

void GameMediator::UnbindButtons() {
    if (!panel_) return;
    if (panel_->m_settingButton) panel_->m_settingButton->onClick.Remove(settingClickToken_);
    if (panel_->m_hintButton) panel_->m_hintButton->onClick.Remove(hintClickToken_);
}

void GameMediator::OnSettingClick() { EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator); }

void GameMediator::OnHintClick() {
    if (MainUserState::GetRes(UserResourceType::Prompt) < 1) {
        // Buying only adds a hint to the stock; the player taps again to use it.
        BuyHint();
        return;
    }
    // One hint at a time: while a circle is up, further taps cost nothing until a find clears the
    // flag.
    if (hintShown_ || !level_) return;
    // The target is found before the hint is spent: a hint with nothing to circle costs nothing.
    const std::shared_ptr<ItemConfigData> target = level_->GetHintTarget();
    if (!target) {
        LogManager::LogError(NoHintTargetText, false);
        return;
    }
    hintShown_ = true;
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_ReduceUserResource, UserResourceType::Prompt, 1);
    ShowHint(*target);
}

// Gold equal to the price is enough. With less, the shop popup opens and nothing is spent.
void GameMediator::BuyHint() {
    if (MainUserState::GetRes(UserResourceType::Gold) < HintGoldPrice) {
        EventCenter::Broadcast<UserResourceType>(EventId::Shop_BuildShopPopupMediator, UserResourceType::Gold);
        return;
    }
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_ReduceUserResource, UserResourceType::Gold,
                                                  HintGoldPrice);
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, UserResourceType::Prompt, 1);
}

void GameMediator::ShowHint(const ItemConfigData& target) {
    if (!panel_ || !panel_->m_hintLayer) return;
    // Item positions are in hundredths of a world unit, hence the division by 100.
    const auto p = UIHelper::WorldToUI({target.Position.x / 100, target.Position.y / 100, 0});
    auto& layer = *panel_->m_hintLayer;
    layer.SetVisible(true);
    const auto& circle = layer.m_hintCircle;
    if (!circle) return;
    // A resize still running from an earlier hint would fight the new one over the circle's size.
    plat::toolkit::GTween::Kill(circle.get());
    // WorldToUI's y is negated for the panel, and the layer's own offset is taken off because the
    // circle is its child. With p at (300, -500) and the layer at (20, 100), the circle goes to
    // (280, 400).
    circle->SetXY(p.x - layer.x(), -p.y - layer.y());
    circle->SetSize(HintCircleStartSize, HintCircleStartSize);
    circle->TweenResize({HintCircleEndSize, HintCircleEndSize}, HintCircleSeconds).SetEase(plat::toolkit::EaseType::Linear);
}

void GameMediator::OnUpdateUserResource(UserResourceType resource) {
    if (resource == UserResourceType::Prompt) RefreshHintCount();
}

void GameMediator::OnUpdateLevelInfo(std::int32_t levelId, LevelInfoType type) {
    // Events for another level are ignored. The handlers called below rely on this check, as
    // OnItemFound uses level_ without testing it again.
    if (!level_ || level_->Id != levelId) return;
    switch (type) {
        case LevelInfoType::HeartNum: RefreshHearts(); break;
        case LevelInfoType::ItemNum: OnItemFound(); break;
        case LevelInfoType::Retry: ResetIcons(); break;
    }
}

void GameMediator::OnUpdateNewLevelInfo() {
    level_ = proxy_ ? proxy_->CurrentLevel : nullptr;
    Refresh();
}

void GameMediator::OnFindOneItem(std::int32_t) {
    // Any find ends the hint, whichever item it was, and allows the next one.
    if (panel_ && panel_->m_hintLayer) panel_->m_hintLayer->SetVisible(false);
    hintShown_ = false;
    RestartGuideTimer();
}

void GameMediator::OnShowBeautyComplete(plat::engine::Rect pictureRect) {
    if (!panel_ || !panel_->m_hintLayer) return;
    const float h = plat::toolkit::GRoot::inst().height();
    // One world unit is 100 panel units. For a screen 1920 high and a picture 10 units high, the
    // layer is 1000 high and its top sits at 960 - 500 = 460, less the lift.
    const float width = pictureRect.width * 100, height = pictureRect.height * 100;
    const auto corner = UIHelper::WorldToUI({pictureRect.xMin(), pictureRect.yMin(), 0});
    panel_->m_hintLayer->SetXY(corner.x, h * 0.5f - height * 0.5f - HintLayerLift);
    panel_->m_hintLayer->SetSize(width, height);
}

void GameMediator::OnLoseOneHeart(plat::engine::Vector3 worldPoint) {
    const auto p = UIHelper::WorldToUI(worldPoint);
    ShowWrongMark(p.x, -p.y);
    RestartGuideTimer();
}

void GameMediator::OnCloseLoadingMediator() { ShowGuideHand(); }

void GameMediator::Refresh() {
    RefreshItemBar();
    RefreshHintCount();
    RefreshHearts();
}

void GameMediator::RefreshHintCount() {
    if (!panel_ || !panel_->m_hintButton) return;
    const int n = MainUserState::GetRes(UserResourceType::Prompt);
    auto& button = *panel_->m_hintButton;
    // The two controllers are opposites: with 3 hints the count page is on and shows "3", with 0
    // the buy page is on and the old number is left in place.
    if (button.m_count) button.m_count->SetSelectedIndex(n > 0 ? 1 : 0);
    if (button.m_buy) button.m_buy->SetSelectedIndex(n <= 0 ? 1 : 0);
    if (n > 0 && button.m_countText) button.m_countText->SetText(std::to_string(n));
}

void GameMediator::RefreshHearts() {
    if (!level_) return;
    // With 2 hearts left, buttons 1 and 2 are selected and button 3 is not.
    for (const auto& [i, button] : heartButtons_)
        if (button) button->SetSelected(level_->Hearts >= i);
    // This runs on every refresh, so a level shown with no hearts left asks for the popup as well.
    if (level_->Hearts == 0) EventCenter::Broadcast(EventId::Game_BuildGameFailMediator);
}

void GameMediator::RefreshItemBar() {
    if (!panel_ || !panel_->m_itemBar || !level_) return;
    auto& bar = *panel_->m_itemBar;
    // Old cells and views go before the list is filled, because RenderItem only appends to
    // itemViews_.
    bar.RemoveChildrenToPool();
    GameUtil::DisposeViews(itemViews_, false);
    barWidth_ = bar.width();
    bar.itemRenderer = [this](int index, const std::shared_ptr<plat::toolkit::GObject>& cell) { RenderItem(index, cell); };
    bar.SetNumItems(static_cast<int>(level_->Items.size()));
}

void GameMediator::RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& cell) {
    auto view = std::make_shared<LevelItemView>();
    view->Init(std::dynamic_pointer_cast<plat::toolkit::GComponent>(cell), cell ? cell->name : std::string());
    const std::shared_ptr<LevelItem>& item = level_->Items[static_cast<std::size_t>(index)];
    // A rebuild puts the slots back in list order; ReorderBar later moves them away from it.
    if (item) item->Slot = index;
    view->SetItem(item);
    itemViews_->push_back(view);
}

void GameMediator::OnItemFound() {
    // Views are matched against the whole list of found ids, not just the latest, so a view that
    // missed an earlier event catches up here.
    const auto& found = level_->FoundIds;
    for (const auto& view : *itemViews_)
        if (view && !view->IsFound() && std::find(found.begin(), found.end(), view->ItemId()) != found.end())
            view->SetFound(true);
    if (level_->IsCompleted) {
        PlayCompleteEffect();
        if (MainUserState::LevelCounter <= GuideHandLastLevel) {
            StopGuideTimer();
            EventCenter::Broadcast(EventId::Game_HideGuideHand);
        }
        EventCenter::Broadcast(EventId::Finished_BuildFinishedMediator);
        // A completed level leaves the bar as it is; the finish screen takes over.
        return;
    }
    ReorderBar();
}

// Delayed callbacks hold this weak reference, so a pending tween or timer neither keeps a closed
// screen alive nor calls into it.
std::weak_ptr<GameMediator> GameMediator::Weak() {
    return std::static_pointer_cast<GameMediator>(Self());
}

// Falls back to a lookup by id when the item itself was not recorded; null when neither gives one,
// and the bar then stays still.
std::shared_ptr<LevelItem> GameMediator::FoundItem() const {
    if (level_->LastFoundItem) return level_->LastFoundItem;
    const auto it = level_->ItemsById.find(level_->LastFoundId);
    return it == level_->ItemsById.end() ? nullptr : it->second;
}

// Moves the found item to the end and closes the gap it leaves. With slots 0 to 4 and a find in
// slot 1, slots 2, 3 and 4 become 1, 2 and 3, and the found item gets 4. Slots stay unique, and
// the latest find is always last.
void GameMediator::ReorderBar() {
    const std::shared_ptr<LevelItem> found = FoundItem();
    if (!found) return;
    for (const auto& item : level_->Items) {
        if (!item || item->Id == level_->LastFoundId || item->Slot <= found->Slot) continue;
        item->Slot -= 1;
        item->MovePending = true;
    }
    found->MovePending = true;
    // Set only after the loop, which compares against the old slot; set earlier, no item would lie
    // beyond it and none would shift.
    found->Slot = static_cast<std::int32_t>(level_->Items.size()) - 1;
    // The bar takes no touches while its icons slide; OnSlideDone turns them on again.
    if (panel_ && panel_->m_itemBar) panel_->m_itemBar->SetTouchable(false);
    for (const auto& view : *itemViews_)
        if (view)
            view->Slide([weak = Weak()] {
                if (auto self = weak.lock()) self->OnSlideDone();
            });
}

void GameMediator::OnSlideDone() {
    if (panel_ && panel_->m_itemBar) panel_->m_itemBar->SetTouchable(true);
}

void GameMediator::ResetIcons() {
    // The hearts must already be refilled when the retry event comes, or this asks for the
    // out-of-hearts popup again.
    RefreshHearts();
    for (const auto& view : *itemViews_)
        if (view) view->SetFound(false);
}

void GameMediator::ShowWrongMark(float x, float y) {
    if (!panel_ || !panel_->m_wrongMark) return;
    const auto& mark = panel_->m_wrongMark;
    // After two quick misses, the first mark's tween must not run on and hide the second mark too
    // early.
    plat::toolkit::GTween::Kill(mark.get());
    mark->SetXY(x, y);
    mark->SetAlpha(1);
    mark->SetVisible(true);
    // From fully visible to fully visible: the mark stays for the tween's length, then goes.
    mark->TweenFade(1, WrongMarkSeconds)
        .SetEase(plat::toolkit::EaseType::Linear)
        .OnComplete([weak = Weak()](plat::toolkit::GTweener&) {
            if (auto self = weak.lock()) self->HideWrongMark();
        });
}

void GameMediator::HideWrongMark() {
    if (panel_ && panel_->m_wrongMark) panel_->m_wrongMark->SetVisible(false);
}

void GameMediator::PlayCompleteEffect() {
    // The effect is loaded on first use and kept, so a later completion on the same screen replays
    // the same object.
    if (!effect_ && effectHolder_ && panel_ && panel_->m_effectHolder)
        effect_ = effectHolder_->Load(PathConfig::FinishEffectTemplate, nullptr, panel_->m_effectHolder.get(),
                                      {EffectScale, EffectScale, EffectScale});
    if (!effect_) return;
    effect_->SetActive(true);
    PlayParticlesBelow(*effect_);
}

void GameMediator::RestartGuideTimer() {
    if (MainUserState::LevelCounter > GuideHandLastLevel) return;
    StopGuideTimer();
    // Runs once. Each restart drops the earlier timer, so the delay counts from the latest find or
    // miss.
    guideTimerId_ = TimerUtil::AddTimer(
        [weak = Weak()] {
            if (auto self = weak.lock()) self->ShowGuideHand();
        },
        GuideHandDelaySeconds, TimerUnit::Second, 1);
}

void GameMediator::ShowGuideHand() {
    // Also reached when the loading screen closes, without any delay. Clearing the timer first
    // keeps a pending one from showing the hand a second time.
    StopGuideTimer();
    if (MainUserState::LevelCounter > GuideHandLastLevel || !level_ || level_->IsCompleted) return;
    const std::shared_ptr<ItemConfigData> target = level_->GetHintTarget();
    if (!target) {
        LogManager::LogError(NoHintTargetText, false);
        return;
    }
    const auto p = UIHelper::WorldToUI({target->Position.x / 100, target->Position.y / 100, 0});
    EventCenter::Broadcast<plat::engine::Vector2, bool>(EventId::Game_ShowGuideHand, plat::engine::Vector2{p.x, -p.y},
                                                        true);
}

void GameMediator::StopGuideTimer() {
    // An id of -1 means no timer is pending, so stopping twice does no harm.
    if (guideTimerId_ != -1) TimerUtil::RemoveTimer(guideTimerId_);
    guideTimerId_ = -1;
}

}  // namespace seekpix
