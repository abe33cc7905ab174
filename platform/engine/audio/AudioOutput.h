#pragma once
// The process's one sound output. The backend installs its device at start-up; until then, and in headless
// runs, a silent device stands in, so audio sources always have somewhere to send their voices.
#include <memory>

#include "platform/engine/audio/IAudioDevice.h"

namespace plat::engine {

class AudioOutput {
public:
    // Installs the device every source uses from now on; an empty pointer puts the silent device back.
    // Meant for start-up, before any source plays: voices of the previous device are not moved over.
    static void Install(std::shared_ptr<IAudioDevice> device);
    static IAudioDevice& Device();
    // A fresh voice id, never 0.
    static AudioVoiceId NextVoiceId();
};

}  // namespace plat::engine
