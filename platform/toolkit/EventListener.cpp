/*
 * Raises an event over a copy of the listener list, so callbacks that change the list cannot
 * invalidate the loop.
 */
#include "platform/toolkit/EventListener.h"

#include "platform/engine/Debug.h"

namespace plat::toolkit {

void EventListener::Call(EventContext& context) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        plat::engine::GuardCallback([&] { entry.callback(context); });
    }
}

}  // namespace plat::toolkit
