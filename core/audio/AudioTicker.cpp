#include "core/audio/AudioTicker.h"

#include "core/audio/AudioManager.h"
#include "platform/engine/Time.h"

namespace seekpix {

void AudioTicker::FixedUpdate() {
    // Inside a fixed step the step is the frame's delta: a long frame runs several steps, each counting once.
    Elapsed += static_cast<float>(plat::engine::Time::fixedDeltaTime());
    if (Elapsed > RecycleInterval) {
        Elapsed = 0;
        AudioManager::Instance().Recycle();
    }
}

}  // namespace seekpix
