/*
 * Removes a group's listeners in the order they were added, then forgets them, so a repeated call
 * does nothing.
 */
#include "core/events/EventListenerGroup.h"

namespace seekpix {

void EventListenerGroup::RemoveAll() {
    for (const Pair& pair : pairs_) pair.remove();
    pairs_.clear();
}

}  // namespace seekpix
