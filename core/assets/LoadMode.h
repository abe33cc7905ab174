#pragma once

namespace seekpix {

// Where the resource manager takes assets from. Only AssetBundle is used.
enum class LoadMode { Editor = 0, AssetBundle = 1 };

}  // namespace seekpix
