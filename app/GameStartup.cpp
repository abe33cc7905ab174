#include "app/GameStartup.h"

#include "platform/engine/SceneObject.h"

namespace seekpix::app {

// The game's code does not exist yet: there are no component types to register and no start-up component
// to attach. Its start-up component (GameLauncher) goes here, as launcher.AddComponent<GameLauncher>().
void GameStartup::RegisterComponentTypes() {}

void GameStartup::AttachStartupComponent(plat::engine::SceneObject& /*launcher*/) {}

}  // namespace seekpix::app
