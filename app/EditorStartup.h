#pragma once
// The level editor's way in (seekpix --editor), in place of the game's start-up: the bundles' manifest is
// read, the editor's component types are registered, the levels folder is set and the editor scene is
// loaded. The game's start-up sequence (services, saved data, modules, scene states) does not run: the
// editor needs only the content.
#include <filesystem>

namespace seekpix::app {

class EditorStartup {
public:
    static constexpr const char* SceneName = "LevelEditor";

    // Throws IOException or FormatException when the editor scene cannot be loaded.
    static void Start(const std::filesystem::path& levelsFolder);
};

}  // namespace seekpix::app
