/*
 * Searches the scene's listeners on each call and remembers none, so enabling or disabling takes
 * effect immediately.
 */
#include "platform/engine/audio/AudioListener.h"

namespace plat::engine {

AudioListener* AudioListener::Current() {
    for (AudioListener* listener : SceneObject::FindObjectsOfType<AudioListener>()) {
        if (listener->isActiveAndEnabled()) return listener;
    }
    return nullptr;
}

}  // namespace plat::engine
