#pragma once

namespace seekpix {

// Where resources come from. Declared with the bundle layer; the resource manager's own LoadMode decides.
enum class ResLoadMode { Editor = 0, AssetBundle = 1 };

}  // namespace seekpix
