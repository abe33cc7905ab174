#pragma once
// The toolkit's global settings, set by the game at start-up and by the sound setting.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/assets/AudioClip.h"

namespace plat::toolkit {

struct UIConfig {
    // Colour of the toolkit's modal layer behind modal windows.
    static inline engine::Color modalLayerColor{0, 0, 0, 0.4f};
    // Whether clicking a window brings it in front of its siblings.
    static inline bool bringWindowToFrontOnClick = true;
    // Whether the toolkit unloads a package's resource bundle itself when the package is removed. Off when
    // bundles stay under the asset-bundle manager.
    static inline bool packageBundleUnloading = true;
    // UI sounds (button clicks): on/off and volume in [0, 1]; the sound setting changes both.
    static inline bool soundEnabled = true;
    static inline float soundVolume = 1.0f;
    // The sound every button plays when it is clicked (the game gives the packages' click at start-up), at
    // soundVolume times the scale; none plays nothing.
    static inline std::shared_ptr<const engine::AudioClip> buttonSound;
    static inline float buttonSoundVolumeScale = 1.0f;
    // The font of text fields that name none.
    static inline const char* defaultFont = "";
};

}  // namespace plat::toolkit
