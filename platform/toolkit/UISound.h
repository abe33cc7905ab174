#pragma once
// The UI's own sounds (a button's click): a clip started once on the engine's sound output, at the toolkit's
// sound volume times the clip's scale, and not at all while the toolkit's sound is off or its volume is 0.
// Nothing stops it: a click is shorter than any screen. Main thread only.
#include <memory>

#include "platform/engine/assets/AudioClip.h"

namespace plat::toolkit {

class UISound {
public:
    // Nothing for no clip, or a clip that cannot be decoded.
    static void Play(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale = 1);
};

}  // namespace plat::toolkit
