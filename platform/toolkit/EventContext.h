#pragma once
// What a UI event hands its listeners: who raised it, the object it concerns (the clicked list item), and the
// pointer position in global (screen) pixels.
#include "platform/engine/Vector2.h"

namespace plat::toolkit {

class GObject;

struct EventContext {
    GObject* sender = nullptr;
    GObject* data = nullptr;
    engine::Vector2 position;
    bool propagationStopped = false;

    void StopPropagation() { propagationStopped = true; }
};

}  // namespace plat::toolkit
