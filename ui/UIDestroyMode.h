#pragma once
// When a closed view is disposed: at once (None and Immediately alike) or at the next scene change. A stored
// value beyond these keeps the view cached for the next mediator of its name.

namespace seekpix {

enum class UIDestroyMode { None = 0, Immediately = 1, SceneChange = 2 };

}  // namespace seekpix
