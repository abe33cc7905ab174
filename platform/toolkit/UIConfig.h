#pragma once
// The toolkit's global settings, set by the game at start-up and by the sound setting.
#include "platform/engine/Color.h"

namespace plat::toolkit {

struct UIConfig {
    // Colour of the toolkit's modal layer behind modal windows.
    static inline engine::Color modalLayerColor{0, 0, 0, 0.4f};
    // Whether clicking a window brings it in front of its siblings.
    static inline bool bringWindowToFrontOnClick = true;
    // Whether the toolkit unloads a package's resource bundle itself when the package is removed. Off when
    // bundles stay under the asset-bundle manager.
    static inline bool packageBundleUnloading = true;
    // UI sounds (button clicks): on/off and volume in [0, 1]; the audio layer reads these.
    static inline bool soundEnabled = true;
    static inline float soundVolume = 1.0f;
    // The font of text fields that name none.
    static inline const char* defaultFont = "";
};

}  // namespace plat::toolkit
