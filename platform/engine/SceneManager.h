#pragma once
// Scenes: one loaded scene at a time, plus the scene of objects that survive scene loads.
// A scene is described by a small JSON file, <streaming assets>/Scenes/<name>.json:
//   { "objects": [ <object>, ... ] }
// where an object is
//   { "name": "Background", "tag": "Untagged", "active": true,
//     "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//     "components": [ { "type": "SpriteRenderer", "enabled": true, <the component's properties> }, ... ],
//     "children": [ <object>, ... ] }
// and every key but "name" may be left out. Component types are looked up in ComponentRegistry. A file that
// nests brackets deeper than ObjectTemplate::MaxNesting is refused unread.
// Scenes may also be registered from code (RegisterSceneDescription), which takes precedence over files.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace plat::engine {

class SceneManager {
public:
    static constexpr int DontDestroyOnLoadHandle = 1;
    static constexpr const char* DontDestroyOnLoadName = "DontDestroyOnLoad";
    static constexpr const char* SceneFolder = "Scenes";

    struct SceneRecord {
        std::string name;
        std::string path;
        bool loaded = false;
    };

    static Scene GetActiveScene();
    static const SceneRecord* Record(int handle);
    static int ActiveSceneHandle();

    // Replaces the loaded scene at once: the launch's first scene. Objects that do not survive scene loads
    // are destroyed first. Throws ArgumentException (bad name), IOException (no description) or
    // FormatException (malformed description); the loaded scene stays as it was on any of those.
    static void LoadScene(std::string_view name);
    // Starts replacing the loaded scene; the load happens at the start of a later frame, and the operation
    // finishes then, done or failed (the reason also goes to the log as an error).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static void RegisterSceneDescription(std::string name, std::string jsonText);
    static std::filesystem::path ScenePath(std::string_view name);

    // The engine's frame: runs at most one requested load per frame.
    static void ProcessPendingLoads();
    // Test fixtures and engine shutdown: forgets every scene and request.
    static void Reset();
};

}  // namespace plat::engine
