#pragma once
// Lends the launcher's component to code that needs a host for work that resumes in later frames. The
// launcher sets itself as the host when the engine starts it.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace seekpix {

class RoutineRunner {
public:
    static void SetHost(plat::engine::Component* host) { Host() = host; }
    // The host, or none before the launcher has started (or once its object is destroyed).
    static plat::engine::Ref<plat::engine::Component>& Host() {
        static plat::engine::Ref<plat::engine::Component> host;
        return host;
    }
};

}  // namespace seekpix
