/*
 * Runs the curtain as a chain of transition hooks, skeleton animations and events. OnShow starts
 * the in-transition, whose hook calls SwitchByType; its end and the scene's show event meet in two
 * flags that decide when the out-transition plays. The hooks of the out-transition start the exit
 * animation and the slide, and the end of the slide broadcasts the close event. Callbacks hold a
 * raw this, so DisposeView has to cancel timer, tween and listeners.
 */
#include "game/loading/LoadingMediator.h"

#include "core/events/EventCenter.h"
#include "core/paths/PathConfig.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTween.h"

namespace seekpix {
namespace {

// The curtain cannot run without its view's parts; the package provides them all.
template <class T>
T& Required(const std::shared_ptr<T>& part, const char* what) {
    // Stops with a message naming the part, where a plain dereference would crash on null.
    if (!part) throw plat::engine::InvalidStateException(std::string("the loading curtain has no ") + what);
    return *part;
}

}  // namespace

LoadingMediator::LoadingMediator() : BaseMediator(NAME), replayDelay_(1.5f), goHolder_(std::make_unique<UIGoHolder>()) {}

void LoadingMediator::Show(LoadingType mode) {
    type_ = mode;
    Open();
}

void LoadingMediator::AddEventListeners() {
    AddEventListener(EventId::SwitchScene_SwitchSceneShowComplete,
                     Callback<>(this, &LoadingMediator::OnSwitchSceneShowComplete));
}

void LoadingMediator::InitView() {
    view_ = std::dynamic_pointer_cast<LoadingPanelCom>(View());
    Required(view_, "view of its own package");
    auto& out = Required(view_->m_outTransition, "out-transition");
    out.SetHook(SlideOutLabel, [this] { SlideOut(); });
    out.SetHook(ExitAnimation, [this] { PlayExitAnimation(); });
    // The hook reads type_ when it fires, not now, so the mode may still be set after the view is
    // built.
    Required(view_->m_inTransition, "in-transition").SetHook(EnterAnimation, [this] { SwitchByType(); });
    LoadSkeletons();
}

void LoadingMediator::OnShow() {
    Required(view_->m_inTransition, "in-transition").Play([this] { OnInTransitionDone(); });
    PlayOnBoth(EnterAnimation, false);
}

void LoadingMediator::DisposeView() {
    if (view_ && view_->m_outTransition) view_->m_outTransition->ClearHooks();
    TimerUtil::RemoveTimer(replayTimerId_);
    // Nothing of a disposed curtain may call back into it: the slide and the skeletons' listeners go too.
    plat::toolkit::GTween::KillByKey(this, false);
    // The listeners come off while the skeletons still exist; ReleaseAll below gives up the
    // objects that carry them.
    if (auto* a = skeletonA_.get(); a && a->Skeleton()) a->Skeleton()->State().RemoveCompleteListener(completeTokenA_);
    if (auto* b = skeletonB_.get(); b && b->Skeleton()) b->Skeleton()->State().RemoveCompleteListener(completeTokenB_);
    if (goHolder_) goHolder_->ReleaseAll();
    goHolder_.reset();
}

void LoadingMediator::LoadSkeletons() {
    const auto load = [this](plat::engine::Ref<plat::engine::SceneObject>& object,
                             plat::engine::Ref<plat::skeleton::SkeletonComponent>& skeleton, int& token,
                             const char* path, const std::shared_ptr<plat::toolkit::GGraph>& graph, float scale) {
        // An object already loaded keeps its one listener; loading again would overwrite the token
        // needed to remove it.
        if (object) return;
        object = goHolder_->Load(path, nullptr, graph.get(), {scale, scale, scale});
        skeleton = object ? object->GetComponentInChildren<plat::skeleton::SkeletonComponent>() : nullptr;
        auto* s = skeleton ? skeleton->Skeleton() : nullptr;
        if (!s) throw plat::engine::InvalidStateException(std::string("loading animation without a skeleton: ") + path);
        token = s->State().AddCompleteListener(
            [this, s](const plat::skeleton::TrackEntry& entry) { OnSkeletonAnimationComplete(s, entry); });
    };
    load(skeletonObjectA_, skeletonA_, completeTokenA_, PathConfig::LoadingTopTemplate, view_->m_skeletonHolderA,
         SkeletonScaleA);
    load(skeletonObjectB_, skeletonB_, completeTokenB_, PathConfig::LoadingBottomTemplate, view_->m_skeletonHolderB,
         SkeletonScaleB);
}

void LoadingMediator::PlayOnBoth(const char* animation, bool loop) {
    for (auto* component : {skeletonA_.get(), skeletonB_.get()})
        if (auto* skeleton = component ? component->Skeleton() : nullptr) skeleton->State().SetAnimation(0, animation, loop);
}

void LoadingMediator::OnSkeletonAnimationComplete(plat::skeleton::SkeletonAnimation* skeleton,
                                                  const plat::skeleton::TrackEntry& entry) {
    // Each skeleton moves to the looping idle when its own Enter ends. The end of Exit is ignored,
    // so idle does not start again while the curtain leaves.
    if (entry.animation == EnterAnimation) skeleton->State().SetAnimation(0, IdleAnimation, true);
}

void LoadingMediator::PlayOutTransition() { Required(view_->m_outTransition, "out-transition").Play(); }

void LoadingMediator::PlayExitAnimation() { PlayOnBoth(ExitAnimation, false); }

void LoadingMediator::SlideOut() {
    auto curtain = Required(view_, "view").m_curtain;
    Required(curtain, "curtain loader");
    const float height = plat::toolkit::GRoot::inst().height();
    // On a root 1920 high the curtain moves from 0 to -1920 in 0.4 s, passing -960 after 0.2 s.
    // Close waits for the end, so the curtain is not removed while still in sight.
    plat::toolkit::GTween::To(0.0f, -height, SlideSeconds)
        .SetTarget(curtain, plat::toolkit::TweenProperty::Y)
        .SetEase(plat::toolkit::EaseType::Linear)
        .SetKey(this)
        .OnComplete([this](plat::toolkit::GTweener&) { Close(); });
}

void LoadingMediator::Close() {
    TimerUtil::RemoveTimer(replayTimerId_);
    // Kept as the last step: the facade answers this event by removing the mediator.
    EventCenter::Broadcast(EventId::Loading_CloseLoadingMediator);
}

void LoadingMediator::SwitchByType() {
    switch (type_) {
        case LoadingType::Main2Game: EventCenter::Broadcast(EventId::SwitchScene_SwitchToGameScene); break;
        case LoadingType::Game2Main: EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene); break;
        case LoadingType::Replay: EventCenter::Broadcast(EventId::Finished_CloseFinishedMediator); break;
    }
}

void LoadingMediator::OnInTransitionDone() {
    // If the scene was shown first, sceneShown_ is already true and the out-transition starts
    // here. Otherwise this flag is left for OnSwitchSceneShowComplete, which then starts it.
    inTransitionDone_ = true;
    if (type_ == LoadingType::Replay) {
        // The id is kept so that Close and DisposeView can cancel the wait of replayDelay_, 1.5 s.
        replayTimerId_ = TimerUtil::AddTimer([this] { PlayOutTransition(); }, replayDelay_, TimerUnit::Second, 1);
    } else if (sceneShown_) {
        PlayOutTransition();
    }
}

// Replay switches no scene and leaves on its own timer: a show it did not ask for must not cut its wait short.
void LoadingMediator::OnSwitchSceneShowComplete() {
    // Recorded even while the in-transition is still running, since the event is not repeated for
    // OnInTransitionDone.
    sceneShown_ = true;
    if (inTransitionDone_ && type_ != LoadingType::Replay) PlayOutTransition();
}

}  // namespace seekpix
