#pragma once
// The ears of the scene: 3D sources fade by their distance from the active listener's object.
#include "platform/engine/Component.h"

namespace plat::engine {

class AudioListener final : public Component {
public:
    // The first enabled listener on an active object, or nullptr.
    static AudioListener* Current();
};

}  // namespace plat::engine
