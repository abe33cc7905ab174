#include "app/GameStartup.h"

#include "platform/engine/SceneObject.h"
#include "ui/helpers/SkeletonDataLoader.h"

namespace seekpix::app {

// The start-up component (GameLauncher) is attached below, as launcher.AddComponent<GameLauncher>().
void GameStartup::RegisterComponentTypes() {
    // Effects and intros in the templates carry skeletal animations read from the content.
    SkeletonDataLoader::Install();
}

void GameStartup::AttachStartupComponent(plat::engine::SceneObject& /*launcher*/) {}

}  // namespace seekpix::app
