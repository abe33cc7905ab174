#include "app/GameStartup.h"

#include "game/levelscene/FaultComponent.h"
#include "game/levelscene/LevelSceneManager.h"
#include "game/startup/GameLauncher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "ui/helpers/SkeletonDataLoader.h"

namespace seekpix::app {

void GameStartup::RegisterComponentTypes() {
    // Effects and intros in the templates carry skeletal animations read from the content.
    SkeletonDataLoader::Install();
    plat::engine::ComponentRegistry::Register<GameLauncher>(GameLauncher::TypeName);
    // The game scene's background carries the level scene; each item object of the level carries its item.
    plat::engine::ComponentRegistry::Register<LevelSceneManager>(LevelSceneManager::TypeName);
    plat::engine::ComponentRegistry::Register<FaultComponent>(FaultComponent::TypeName);
}

void GameStartup::AttachStartupComponent(plat::engine::SceneObject& launcher) { launcher.AddComponent<GameLauncher>(); }

std::optional<std::string> GameStartup::StartupFailure() { return GameLauncher::StartupFailure(); }

}  // namespace seekpix::app
