#pragma once
// The in-game HUD over the level scene: hearts, the bar of items to find, the hint button with its count or
// price, the gold counter, the settings button, the shrinking hint circle, the wrong-tap mark, the completion
// effect and, on the first two levels, the guide hand. It opens the out-of-hearts popup when the hearts run
// out and the finish screen when the last item is found. Built when the game scene is entered and removed when
// it is left; the next levels are shown in the same HUD.
//
// A hint is spent only when there is an item to circle: with no target the tap costs nothing and the button
// stays ready.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/game/LevelData.h"
#include "game/game/LevelInfoType.h"
#include "game/game/LevelItemView.h"
#include "game/mainview/ResItemView.h"
#include "game/mainview/UserResourceType.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GObject.h"
#include "ui/bindings/game/GamePanelCom.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class GameProxy;

class GameMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "GameMediator";
    static constexpr int HintGoldPrice = 200;
    static constexpr float HintCircleStartSize = 1500;
    static constexpr float HintCircleEndSize = 200;
    static constexpr float HintCircleSeconds = 1;
    static constexpr float WrongMarkSeconds = 0.5f;
    static constexpr double GuideHandDelaySeconds = 3;
    // The guide hand shows while the level counter is at most this.
    static constexpr int GuideHandLastLevel = 2;
    static constexpr float EffectScale = 100;
    // Above the picture's top, as the HUD lays out its hint layer.
    static constexpr float HintLayerLift = 150;
    static constexpr const char* NoHintTargetText = "GameMediator: the level has no unfound placed item to point at";

    GameMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnSafeAreaInset() override;
    void OnShow() override;
    void DisposeView() override;

    // --- actions and handlers ----------------------------------------------------------------------------
    void OnSettingClick();
    void OnHintClick();
    void BuyHint();
    void ShowHint(const ItemConfigData& target);
    void OnUpdateUserResource(UserResourceType resource);
    void OnUpdateLevelInfo(std::int32_t levelId, LevelInfoType type);
    void OnUpdateNewLevelInfo();
    void OnFindOneItem(std::int32_t itemId);
    void OnShowBeautyComplete(plat::engine::Rect pictureRect);
    void OnLoseOneHeart(plat::engine::Vector3 worldPoint);
    void OnCloseLoadingMediator();
    void Refresh();
    void RefreshHintCount();
    void RefreshHearts();
    void RefreshItemBar();
    void RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& cell);
    void OnItemFound();
    void ReorderBar();
    void OnSlideDone();
    void ResetIcons();
    void ShowWrongMark(float x, float y);
    void HideWrongMark();
    void PlayCompleteEffect();
    void RestartGuideTimer();
    void ShowGuideHand();
    void StopGuideTimer();

    // --- state, for the owners' and tests' questions -------------------------------------------------------
    const std::shared_ptr<GamePanelCom>& Panel() const { return panel_; }
    const std::shared_ptr<LevelData>& Level() const { return level_; }
    const std::vector<std::shared_ptr<LevelItemView>>& ItemViews() const { return *itemViews_; }
    const std::map<int, std::shared_ptr<plat::toolkit::GButton>>& HeartButtons() const { return heartButtons_; }
    const std::shared_ptr<ResItemView>& GoldCounter() const { return goldCounter_; }
    const plat::engine::Ref<plat::engine::SceneObject>& CompleteEffect() const { return effect_; }
    bool HintShown() const { return hintShown_; }
    int GuideTimerId() const { return guideTimerId_; }

private:
    void BindButtons();
    void UnbindButtons();
    std::shared_ptr<LevelItem> FoundItem() const;
    // Timers and tweens outlive a removed HUD; they reach it only while it exists.
    std::weak_ptr<GameMediator> Weak();

    std::shared_ptr<GamePanelCom> panel_;
    std::shared_ptr<ResItemView> goldCounter_;
    std::shared_ptr<LevelData> level_;
    std::shared_ptr<GameProxy> proxy_;
    std::shared_ptr<std::vector<std::shared_ptr<LevelItemView>>> itemViews_;
    std::map<int, std::shared_ptr<plat::toolkit::GButton>> heartButtons_;
    std::unique_ptr<UIGoHolder> effectHolder_;
    plat::engine::Ref<plat::engine::SceneObject> effect_;
    // Kept with the class; nothing reads them (the width is the bar's, taken at every bar refresh).
    std::int32_t unusedIndex_ = 0;
    std::shared_ptr<LevelItemView> unusedView_;
    float barWidth_ = 0;
    std::int32_t unusedCount_ = 0;
    bool hintShown_ = false;
    int guideTimerId_ = -1;

    int settingClickToken_ = 0;
    int hintClickToken_ = 0;
};

}  // namespace seekpix
