#pragma once
// The loading curtain between the main and the game scene, and between two levels. Its in-transition covers
// the screen and, at its hook, does the work of the mode: Main2Game and Game2Main request the scene switch,
// Replay closes the finish screen. The curtain leaves with its out-transition once that work is done: for a
// scene switch, once both the in-transition and the new scene's show have completed (whichever comes
// second); for Replay, 1.5 s after the in-transition, whatever else arrives.
#include <memory>

#include "game/loading/LoadingType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/TrackEntry.h"
#include "ui/bindings/loading/LoadingPanelCom.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class LoadingMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LoadingMediator";
    // The animations of both skeletons. The in-transition's hook label is the enter animation's name, and
    // the out-transition's second hook label the exit animation's.
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* EnterAnimation = "Enter";
    static constexpr const char* ExitAnimation = "Exit";
    // The out-transition's first hook label: the curtain slides away.
    static constexpr const char* SlideOutLabel = "SlideOut";
    static constexpr float SkeletonScaleA = 100;
    static constexpr float SkeletonScaleB = 70;
    static constexpr float SlideSeconds = 0.4f;

    LoadingMediator();

    // Sets the mode and opens the curtain; nothing calls it (the facade sets the mode and opens).
    void Show(LoadingType mode);

    void AddEventListeners() override;
    void InitData() override {}
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    void LoadSkeletons();
    void PlayOnBoth(const char* animation, bool loop);
    void PlayOutTransition();
    void PlayExitAnimation();
    void SlideOut();
    void Close();
    void SwitchByType();
    void OnInTransitionDone();
    void OnSwitchSceneShowComplete();

    LoadingType Type() const { return type_; }
    void SetType(LoadingType type) { type_ = type; }
    bool SceneShown() const { return sceneShown_; }
    bool InTransitionDone() const { return inTransitionDone_; }

private:
    void OnSkeletonAnimationComplete(plat::skeleton::SkeletonAnimation* skeleton, const plat::skeleton::TrackEntry& entry);

    float replayDelay_;
    std::shared_ptr<LoadingPanelCom> view_;
    int replayTimerId_ = 0;
    std::unique_ptr<UIGoHolder> goHolder_;
    plat::engine::Ref<plat::engine::SceneObject> skeletonObjectA_;
    plat::engine::Ref<plat::engine::SceneObject> skeletonObjectB_;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> skeletonA_;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> skeletonB_;
    int completeTokenA_ = 0;
    int completeTokenB_ = 0;
    bool sceneShown_ = false;
    bool inTransitionDone_ = false;
    LoadingType type_ = LoadingType::Main2Game;
};

}  // namespace seekpix
