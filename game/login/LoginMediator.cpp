/*
 * Runs the login screen from its opening to one of its exits. Registration leads to InitData,
 * which opens the view; InitView binds the children, and OnShow starts both intros and the timers.
 * A tap and the timeout each broadcast the close event first and then the event for what follows.
 * The timeout id, zero when no timeout is pending, is shared by the timer callback, the ad path
 * and disposal.
 */
#include "game/login/LoginMediator.h"

#include "ads/formats/AndroidBridge.h"
#include "core/events/EventCenter.h"
#include "core/log/LogManager.h"
#include "core/paths/PathConfig.h"
#include "core/routines/RoutineRunner.h"
#include "core/timers/TimerUtil.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/toolkit/Timers.h"

namespace seekpix {

LoginMediator::LoginMediator() : BaseMediator(NAME), goHolder(std::make_unique<UIGoHolder>()) {}

void LoginMediator::InitData() { Open(); }

void LoginMediator::InitView() {
    introGraphA = std::dynamic_pointer_cast<plat::toolkit::GGraph>(View()->GetChild(IntroGraphAName));
    introLoader = std::dynamic_pointer_cast<plat::toolkit::GLoader3D>(View()->GetChild(IntroLoaderName));
    introGraphB = std::dynamic_pointer_cast<plat::toolkit::GGraph>(View()->GetChild(IntroGraphBName));
    pageController = View()->GetController(PageControllerName);
    loginButton = std::dynamic_pointer_cast<plat::toolkit::GButton>(View()->GetChild(LoginButtonName));
    View()->MakeFullScreen();
    if (loginButton)
        loginClickToken_ = loginButton->onClick.Add([this](plat::toolkit::EventContext&) { OnLoginClick(); });
    if (pageController) pageController->SetSelectedIndex(0, false);
}

void LoginMediator::OnShow() {
    PlayIntroA();
    PlayIntroB();
    // The main scene loads beneath this view one second on, whatever the player does: the id is not kept.
    TimerUtil::AddTimer([] { EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene); }, SwitchToMainSeconds,
                        TimerUnit::Second, 1);
    // This id is kept, unlike the one above, because the callback uses this object and must be
    // cancelled when the view goes.
    timeoutTimerId = TimerUtil::AddTimer([this] { OnLoginTimeout(); }, TimeoutSeconds, TimerUnit::Second, 1);
}

void LoginMediator::DisposeView() {
    CancelTimeout();
    if (loginButton) loginButton->onClick.Remove(loginClickToken_);
    // The listener captures this object, so it is taken off while the skeleton is still held and
    // before the holder releases the intros. The null test covers an intro that never loaded or
    // has no skeleton.
    if (auto* skeleton = introSkeletonA.get()) skeleton->Skeleton()->State().RemoveCompleteListener(introCompleteToken_);
    introSkeletonA = nullptr;
    if (goHolder) goHolder->ReleaseAll();
    goHolder.reset();
}

// The intro is passed by reference so that the caller's field is filled on the first call; later
// calls find it set and only activate it. Without a holder, as after DisposeView, or without a
// graph, nothing is loaded and the result is false.
bool LoginMediator::ShowIntro(plat::engine::Ref<plat::engine::SceneObject>& intro, const char* path,
                              plat::toolkit::GGraph* graph) {
    if (!goHolder || !graph) return false;
    if (!intro) {
        intro = goHolder->Load(path, nullptr, graph, {IntroScale, IntroScale, IntroScale});
        // The view outlives the login scene (the main scene loads beneath it after a second): so must the
        // intros it shows.
        if (intro) plat::engine::SceneObject::DontDestroyOnLoad(*intro);
    }
    if (!intro) return false;
    intro->SetActive(true);
    return true;
}

void LoginMediator::PlayIntroA() {
    if (!ShowIntro(introObjectA, PathConfig::LoginIntroATemplate, introGraphA.get())) return;
    // Skeleton lookup and listener belong together: a replay skips both, so one completion is not
    // handled twice.
    if (!introSkeletonA) {
        introSkeletonA = plat::skeleton::SkeletonComponent::FindIn(*introObjectA);
        if (auto* skeleton = introSkeletonA.get())
            introCompleteToken_ = skeleton->Skeleton()->State().AddCompleteListener(
                [this](const plat::skeleton::TrackEntry& entry) { OnIntroAnimationComplete(entry.animation); });
    }
    // Played once, not looped, and started after the listener is attached, so that its completion
    // can hand over to the idle loop.
    if (auto* skeleton = introSkeletonA.get()) skeleton->Skeleton()->State().SetAnimation(0, IntroAnimation, false);
}

// The second intro simply loops the same animation, so it needs no completion listener and has no
// idle phase.
void LoginMediator::PlayIntroB() {
    if (!ShowIntro(introObjectB, PathConfig::LoginIntroBTemplate, introGraphB.get())) return;
    if (!introSkeletonB) introSkeletonB = plat::skeleton::SkeletonComponent::FindIn(*introObjectB);
    if (auto* skeleton = introSkeletonB.get()) skeleton->Skeleton()->State().SetAnimation(0, IntroAnimation, true);
}

void LoginMediator::OnIntroAnimationComplete(const std::string& animation) {
    // Without this test, a completion reported for the idle animation would start the idle loop
    // over again.
    if (animation != IntroAnimation) return;
    if (auto* skeleton = introSkeletonA.get()) skeleton->Skeleton()->State().SetAnimation(0, IdleAnimation, true);
}

void LoginMediator::OnLoginClick() {
    EventCenter::Broadcast(EventId::LoginView_CloseLoginViewMediator);
    EventCenter::Broadcast(EventId::Setting_BuildLanguageMediator);
}

void LoginMediator::OnLoginTimeout() {
    // The one-shot timer has fired, so its id is dropped first; the disposal that follows from
    // EnterMainView then has nothing to cancel.
    timeoutTimerId = 0;
    timedOut = true;
    if (!openAdShowing) EnterMainView();
}

// The close event makes the facade remove this mediator, possibly its last owner, so no member is
// used after the first broadcast.
void LoginMediator::EnterMainView() {
    EventCenter::Broadcast(EventId::LoginView_CloseLoginViewMediator);
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, true);
}

void LoginMediator::CancelTimeout() {
    if (timeoutTimerId == 0) return;
    TimerUtil::RemoveTimer(timeoutTimerId);
    timeoutTimerId = 0;
}

// A failed load leaves the login timeout running. A loaded ad replaces it with a wait of its own:
// loaded 5 s after the screen showed, it moves the entry to the main view from 12 s to 13 s.
void LoginMediator::OnOpenADLoaded(bool loaded) {
    openAdShowing = loaded;
    if (!loaded) return;
    AndroidBridge::Instance().CallStaticWithMillis(static_cast<int>(OpenADWaitSeconds));
    CancelTimeout();
    openADTimerId_ = plat::toolkit::Timers::inst().Add(static_cast<float>(OpenADWaitSeconds), 1, [this] { OnOpenADTimer(); });
}

void LoginMediator::OnOpenADTimer() {
    LogManager::LogError(OpenADTimeoutLogText, false);
    // The timer goes first: entering the main view closes this screen.
    plat::toolkit::Timers::inst().Remove(openADTimerId_);
    openADTimerId_ = 0;
    EnterMainView();
}

// The weak pointer is a parameter, not a capture: parameters are copied into the coroutine's
// frame, while captures would die with the temporary lambda at the first suspension.
void LoginMediator::CloseOpenADTimer() {
    // The screen may be closed before the wait ends; then there is nothing left to close.
    RoutineRunner::Run([](std::weak_ptr<BaseMediator> weak) -> plat::async::Task {
        const double due = plat::engine::Time::realtimeSinceStartup() + OpenADWaitSeconds;
        co_await plat::async::WaitUntil([due] { return plat::engine::Time::realtimeSinceStartup() >= due; });
        // Being alive is not enough: someone may still hold a mediator that has already been
        // removed, and that one must not enter the main view.
        if (const auto self = std::static_pointer_cast<LoginMediator>(weak.lock()); self && self->IsRegistered())
            self->EnterMainView();
    }(weak_from_this()));
}

}  // namespace seekpix
