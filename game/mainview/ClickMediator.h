#pragma once
// The click layer: a full-screen layer above every screen, built once when the login scene is entered and
// kept for the app's life. It shows a small tap effect wherever the player taps, shows and hides the guide
// hand, and hosts the coin fly, after which it credits the flown gold.
//
// The coin flight: GoldAnim_PlayGoldAnima (std::string panel key, UserResourceType, int amount) makes the
// layer take every touch while the coins fly, and the completion credits the whole amount once. Gold sent
// under a key with no coin-fly rectangles is credited at once and blocks nothing; a new flight first ends
// the one under way, which is credited before the new amount is recorded. An empty key flies and credits
// nothing. Game_ShowGuideHand carries (plat::engine::Vector2 UI-root position, bool hideOnTouch).
#include <memory>
#include <string>

#include "game/mainview/UserResourceType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "ui/bindings/common/ClickPanelCom.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class ClickMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ClickMediator";
    // The tap effect's animation and the guide hand's.
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* TipsAnimation = "Tips";
    static constexpr float EffectScale = 100;

    // When false, the next stage tap shows no tap effect and sets it again (the level scene clears it on a tap
    // that misses every item).
    static inline bool TapEffectEnabled = true;

    ClickMediator();

    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void InitView() override;
    void DisposeView() override;

    bool IsFlying() const { return flying_; }
    const plat::engine::Ref<plat::engine::SceneObject>& TapEffect() const { return tapEffect; }
    const plat::engine::Ref<plat::engine::SceneObject>& GuideHand() const { return guideHand; }

private:
    void OnPlayGoldAnima(std::string panelKey, UserResourceType type, int amount);
    void OnStartPlayGoldAnima() {}
    void OnPlayGoldAnimaComplete();
    void OnShowGuideHand(plat::engine::Vector2 position, bool hideOnTouch);
    void ShowGuideHand(plat::engine::Vector2 position, bool hideOnTouch);
    void OnGuideHandAnimationComplete(const std::string& animation);
    void OnHideGuideHand();
    void HideGuideHand();
    void OnStageTouch();
    void PlayClickEffect(plat::engine::Vector3 position);
    void OnTapAnimationComplete(const std::string&) {}
    // Loads the effect into the graph on first use (kept across scene loads), shows it
    // and puts it at the UI-root point p; false when the template gives no object.
    bool ShowEffect(plat::engine::Ref<plat::engine::SceneObject>& effect, const char* path, plat::toolkit::GGraph* graph,
                    plat::engine::Vector3 p);

    std::shared_ptr<ClickPanelCom> panel;
    std::unique_ptr<UIGoHolder> goHolder;
    plat::engine::Ref<plat::engine::SceneObject> tapEffect;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> tapSkeleton;
    plat::engine::Ref<plat::engine::SceneObject> guideHand;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> guideHandSkeleton;
    UserResourceType flyResourceType = UserResourceType::None;
    int flyAmount = 0;

    bool flying_ = false;
    int stageClickToken_ = 0;
    int tapCompleteToken_ = 0;
    int guideCompleteToken_ = 0;
};

}  // namespace seekpix
