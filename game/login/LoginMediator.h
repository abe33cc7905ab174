#pragma once
// The first screen of every run: two skeletal intros and one button over the login scene. One second after it
// shows, the main scene loads beneath it, whatever the player does. A tap on the button closes it and opens
// the language picker (then the story, whose end enters the main view); without a tap it closes itself 12 s
// after it showed and enters the main view at once.
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLoader3D.h"
#include "ui/framework/BaseMediator.h"
#include "ui/framework/UIGoHolder.h"

namespace seekpix {

class LoginMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LoginMediator";
    // The intros' animations: the intro itself, then the resting loop that follows it on the first intro.
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* IntroAnimation = "animation";
    // Children of the view.
    static constexpr const char* IntroGraphAName = "introGraphA";
    static constexpr const char* IntroGraphBName = "introGraphB";
    static constexpr const char* IntroLoaderName = "introLoader";
    static constexpr const char* PageControllerName = "pageController";
    static constexpr const char* LoginButtonName = "loginButton";
    static constexpr float IntroScale = 100;
    static constexpr double SwitchToMainSeconds = 1;
    static constexpr double TimeoutSeconds = 12;
    static constexpr double OpenADWaitSeconds = 8;
    static constexpr const char* OpenADTimeoutLogText = "Login: the app-open ad did not close in time";

    LoginMediator();

    void AddEventListeners() override {}
    void RemoveEventListeners() override {}
    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    // The app-open ad path; nothing calls it.
    void OnOpenADLoaded(bool loaded);

    int TimeoutTimerId() const { return timeoutTimerId; }
    bool TimedOut() const { return timedOut; }
    const plat::engine::Ref<plat::engine::SceneObject>& IntroObjectA() const { return introObjectA; }
    const plat::engine::Ref<plat::engine::SceneObject>& IntroObjectB() const { return introObjectB; }

private:
    void OnLoginClick();
    void OnLoginTimeout();
    void EnterMainView();
    void CancelTimeout();
    // Loads the intro into its graph on first use and shows it; false when the template gives no object.
    bool ShowIntro(plat::engine::Ref<plat::engine::SceneObject>& intro, const char* path, plat::toolkit::GGraph* graph);
    void PlayIntroA();
    void PlayIntroB();
    void OnIntroAnimationComplete(const std::string& animation);
    void OnOpenADTimer();
    void CloseOpenADTimer();

    std::shared_ptr<plat::toolkit::Controller> pageController;
    std::shared_ptr<plat::toolkit::GButton> loginButton;
    int timeoutTimerId = 0;
    bool openAdShowing = false;
    bool timedOut = false;
    std::shared_ptr<plat::toolkit::GLoader3D> introLoader;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> introSkeletonA;
    std::shared_ptr<plat::toolkit::GGraph> introGraphB;
    std::shared_ptr<plat::toolkit::GGraph> introGraphA;
    std::unique_ptr<UIGoHolder> goHolder;
    plat::engine::Ref<plat::engine::SceneObject> introObjectB;
    plat::engine::Ref<plat::skeleton::SkeletonComponent> introSkeletonB;
    plat::engine::Ref<plat::engine::SceneObject> introObjectA;

    int loginClickToken_ = 0;
    int introCompleteToken_ = 0;
    int openADTimerId_ = 0;
};

}  // namespace seekpix
