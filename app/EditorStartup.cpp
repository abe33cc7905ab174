/*
 * Makes the content and the editor's component types available before the scene that may name them
 * is loaded; errors pass to the caller.
 */
#include "app/EditorStartup.h"

#include "core/assets/AssetBundleManager.h"
#include "core/paths/LevelsFolder.h"
#include "game/editor/EditorComponents.h"
#include "platform/engine/SceneManager.h"

namespace seekpix::app {

void EditorStartup::Start(const std::filesystem::path& levelsFolder) {
    AssetBundleManager::Instance().Init();
    EditorComponents::Register();
    LevelsFolder::Set(levelsFolder);
    plat::engine::SceneManager::LoadScene(SceneName);
}

}  // namespace seekpix::app
