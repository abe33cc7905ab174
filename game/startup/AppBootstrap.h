#pragma once
// The game's start-up and shutdown sequence, run by the launcher at the engine's moments. Launch starts the
// outside services, the core, the managers and the module facades in one fixed order, then enters the
// login scene state; each step finishes before the next begins (the analytics check, the app-events start
// and the ad service's start report back later, and nothing waits for them).
//
// The player's saved data is written only once it has been read: a start that failed before the records
// were loaded must not write defaults over them on its way out.
#include <memory>

#include "ads/analytics/AttributionManager.h"
#include "game/scenes/SceneController.h"

namespace seekpix {

class AppBootstrap {
public:
    // The event sent to the attribution service when start-up is done: the game-start event.
    static constexpr const char* StartupEventName = AttributionManager::GameInit;
    // The error line written when the app-events service does not start.
    static constexpr const char* AppEventsFailedText = "The app-events service could not be started";
    // The design canvas the UI root is scaled for.
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;
    static constexpr int TweenCapacity = 1000;
    static constexpr int SequenceCapacity = 100;

    // The record classes in the order the user-data manager finds them; before the manager is made.
    static void ListRecordClasses();

    static void PreInit();
    static void Launch();
    static void Tick();
    static void OnPause(bool paused);
    static void Shutdown();

    static void InitSdks();
    static void InitCore();
    static void InitManagers();
    static void InitScenes();
    static void InitAds();
    static void InitCrashReporting();
    static void InitAppEventsSdk();
    static void OnAppEventsSdkInitialized();
    static void OnDependencyCheckDone(int status);

    // Saves every record, once they have been loaded; before that, nothing.
    static void SaveUserData();
    static bool IsUserDataLoaded() { return userDataLoaded_; }

    // The three forwarders the launcher does not use: it calls their targets directly.
    static void ForwardPreInit() { PreInit(); }
    static void ForwardFlush();
    static void ForwardShutdown() { Shutdown(); }

    static SceneController* Scenes() { return sceneController_.get(); }
    // Tests: leaves the scene controller and forgets that the records were loaded, as before a launch.
    static void Reset();

private:
    static inline std::unique_ptr<SceneController> sceneController_;
    static inline bool userDataLoaded_ = false;
};

}  // namespace seekpix
