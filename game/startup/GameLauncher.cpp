#include "game/startup/GameLauncher.h"

#include <exception>

#include "core/events/EventCenter.h"
#include "core/log/LogManager.h"
#include "core/routines/RoutineRunner.h"
#include "core/startup/NetworkHelper.h"
#include "game/startup/AppBootstrap.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

// The engine's guard would log the exception and let the frame go on with a half-started game. The run
// stops instead, after the exception is written to the log as the engine writes it.
template <class Step>
void GameLauncher::RunStartupStep(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        plat::engine::Debug::LogException(error);
        startupFailure_ = error.what();
        plat::engine::Application::Quit();
    }
}

void GameLauncher::Awake() {
    RunStartupStep([this] {
        plat::engine::SceneObject::DontDestroyOnLoad(sceneObject());
        AppBootstrap::PreInit();
        NetworkHelper::Instance().SetHost(this);
    });
}

void GameLauncher::Start() {
    if (startupFailure_) return;
    RunStartupStep([this] {
        AppBootstrap::Launch();
        RoutineRunner::SetHost(this);
    });
}

void GameLauncher::Update() { AppBootstrap::Tick(); }

void GameLauncher::FixedUpdate() { LogManager::Flush(); }

void GameLauncher::OnApplicationPause(bool paused) {
    if (paused) AppBootstrap::SaveUserData();
    AppBootstrap::OnPause(paused);
    EventCenter::Broadcast<bool>(EventId::ApplicationPause, paused);
}

void GameLauncher::OnApplicationQuit() { AppBootstrap::SaveUserData(); }

void GameLauncher::OnDestroy() { AppBootstrap::Shutdown(); }

}  // namespace seekpix
