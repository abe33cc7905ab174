/*
 * Registers the editor's three component types with the engine's registry under their TypeName; a
 * new editor component needs its own line in Register to be created by name.
 */
#include "game/editor/EditorComponents.h"

#include "game/editor/BgItemViewCom.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/TemporaryFlower.h"
#include "platform/engine/ComponentRegistry.h"

namespace seekpix {

void EditorComponents::Register() {
    plat::engine::ComponentRegistry::Register<LevelEditor>(LevelEditor::TypeName);
    plat::engine::ComponentRegistry::Register<BgItemViewCom>(BgItemViewCom::TypeName);
    plat::engine::ComponentRegistry::Register<TemporaryFlower>(TemporaryFlower::TypeName);
}

}  // namespace seekpix
