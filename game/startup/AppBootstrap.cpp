/*
 * Brings the game up in Launch and takes it down in Shutdown, with every step a static function
 * over two shared values: the scene controller and the flag that the records were loaded. PreInit
 * comes before Launch, and within Launch the log precedes the managers and the managers precede
 * the first scene. The outside services answer through the two callbacks here, which may run after
 * Launch has moved on. The flag is set in InitManagers and decides in SaveUserData whether
 * anything is written.
 */
#include "game/startup/AppBootstrap.h"

#include "ads/UserADData.h"
#include "ads/analytics/AttributionManager.h"
#include "ads/formats/ADMediationManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "core/constants/SceneNames.h"
#include "core/log/LogManager.h"
#include "core/startup/DevicePerformance.h"
#include "core/timers/TimerUtil.h"
#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "core/userdata/UserDataManager.h"
#include "core/userdata/UserDataRegistry.h"
#include "game/collection/BeautyUserData.h"
#include "game/mainview/MainUserState.h"
#include "game/shop/UserShopData.h"
#include "game/scenes/LoginSceneState.h"
#include "game/scenes/SceneController.h"
#include "game/startup/ModuleRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"
#include "platform/toolkit/GRoot.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/helpers/AppConstants.h"

namespace seekpix {

void AppBootstrap::ListRecordClasses() {
    UserDataRegistry::Add<BeautyUserData>();
    UserDataRegistry::Add<MainViewData>();
    UserDataRegistry::Add<SettingData>();
    UserDataRegistry::Add<UserADData>();
    UserDataRegistry::Add<UserShopData>();
}

void AppBootstrap::PreInit() {
    DevicePerformance::Instance().Detect();
    plat::engine::Screen::SetSleepTimeout(plat::engine::SleepTimeout::NeverSleep);
    plat::toolkit::GRoot::inst().SetContentScaleFactor(DesignWidth, DesignHeight);
}

void AppBootstrap::Launch() {
    InitSdks();
    InitCore();
    InitManagers();
    InitScenes();
    // Sent last, so a step above that throws leaves the event unsent.
    AttributionManager::Instance().SendEvent(StartupEventName);
}

void AppBootstrap::Tick() { TimerUtil::Tick(); }

void AppBootstrap::OnPause(bool paused) { TimerUtil::OnPause(paused); }

void AppBootstrap::InitSdks() {
    AttributionManager::Instance().Init();
    InitAds();
    InitCrashReporting();
    InitAppEventsSdk();
}

void AppBootstrap::InitAds() { ADMediationManager::Instance().StartSdk(); }

void AppBootstrap::InitCrashReporting() {
    auto& analytics = plat::services::AnalyticsService::Instance();
    analytics.SetLogLevel(plat::services::AnalyticsLogLevel::Info);
    analytics.CheckAndFixDependencies(&AppBootstrap::OnDependencyCheckDone);
}

void AppBootstrap::OnDependencyCheckDone(int status) {
    // On any other status the settings below are not applied, and start-up goes on regardless.
    if (status != plat::services::AnalyticsService::DependencyAvailable) return;
    auto& analytics = plat::services::AnalyticsService::Instance();
    // The crash reporter belongs to the service's default app.
    [[maybe_unused]] const plat::services::AnalyticsApp& app = analytics.DefaultInstance();
    analytics.SetReportUncaughtExceptionsAsFatal(true);
    analytics.SetCollectionEnabled(true);
}

void AppBootstrap::InitAppEventsSdk() {
    auto& appEvents = plat::services::AppEventsService::Instance();
    // Activation happens once on either path: here when the service is already up, otherwise in
    // the callback after Initialize.
    if (appEvents.IsInitialized()) {
        appEvents.ActivateApp();
        return;
    }
    appEvents.Initialize(&AppBootstrap::OnAppEventsSdkInitialized);
}

void AppBootstrap::OnAppEventsSdkInitialized() {
    auto& appEvents = plat::services::AppEventsService::Instance();
    // The callback brings no result, so the service is asked again whether it started.
    if (appEvents.IsInitialized()) appEvents.ActivateApp();
    else plat::engine::Debug::LogError(AppEventsFailedText);
}

// The log starts first, because the timers are given their logger on the next line.
void AppBootstrap::InitCore() {
    LogManager::Init();
    TimerUtil::SetLogger();
    plat::tween::TweenManager::Init();
    plat::tween::TweenManager::SetCapacity(TweenCapacity, SequenceCapacity);
}

void AppBootstrap::InitManagers() {
    // Bundles are started only in AssetBundle mode; Shutdown tests the same mode before it stops
    // them.
    if (ResourceManager::Instance().Mode() == LoadMode::AssetBundle) AssetBundleManager::Instance().Init();
    // The main user state must hold the main record before it is loaded, or the record keeps its own defaults.
    MainUserState::Bind();
    // The manager finds its records through this list, so it is filled before the manager's first
    // use on the next line.
    ListRecordClasses();
    UserDataManager::Instance().LoadAll();
    // Set only after LoadAll returns. If LoadAll throws, the flag stays false and the save on exit
    // writes nothing; if a later step such as the audio start throws, the records are already
    // loaded and are still saved.
    userDataLoaded_ = true;
    AppConstants::EnsureCohort();
    UIManager::Instance().Init();
    AudioManager::Instance().Init();
    ModuleRegistry::Instance().Init();
}

void AppBootstrap::InitScenes() {
    sceneController_ = std::make_unique<SceneController>();
    sceneController_->Init();
    // The login state gets a plain pointer to the controller; ownership stays with
    // sceneController_.
    sceneController_->SwitchState(std::make_shared<LoginSceneState>(sceneController_.get()), SceneNames::Login, true);
}

void AppBootstrap::SaveUserData() {
    if (userDataLoaded_) UserDataManager::Instance().SaveAll();
}

void AppBootstrap::Reset() {
    // The controller is shut down while it still exists, and only then released.
    if (sceneController_) sceneController_->Shutdown();
    sceneController_.reset();
    userDataLoaded_ = false;
}

void AppBootstrap::ForwardFlush() { LogManager::Flush(); }

void AppBootstrap::Shutdown() {
    UIManager::Instance().Clear();
    // The save comes before the resources are cleared. It may follow one already made when the
    // application quit, and it then writes the current records once more.
    SaveUserData();
    if (ResourceManager::Instance().Mode() == LoadMode::AssetBundle) AssetBundleManager::Instance().Stop();
    ResourceManager::Instance().ClearAll();
    AppConstants::OnShutdown();
}

}  // namespace seekpix
