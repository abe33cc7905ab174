#pragma once
// Where the game joins the engine at launch. The app calls these once, in this order, before the first
// frame: the game's component types are registered (so scene files can name them), the first scene is
// loaded, and the start-up component is attached to the launcher object of that scene, so that the engine
// wakes it there and starts it on the first frame.
#include <optional>
#include <string>

namespace plat::engine {
class SceneObject;
}

namespace seekpix::app {

class GameStartup {
public:
    // The name of the first scene (the login scene) and of the object that carries the start-up component.
    static constexpr const char* FirstSceneName = "Login";
    static constexpr const char* LauncherObjectName = "GameLauncher";

    static void RegisterComponentTypes();
    static void AttachStartupComponent(plat::engine::SceneObject& launcher);
    // Why the game's start-up failed, when it did; the run then ends with a failure.
    static std::optional<std::string> StartupFailure();
};

}  // namespace seekpix::app
