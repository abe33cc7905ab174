/*
 * Turns event ids into text through a table generated from the event list, where an id's value is
 * its index.
 */
#include "core/events/EventId.h"

#include <array>

namespace seekpix {
namespace {

constexpr std::array<const char*, EventIdCount> kEventIdNames = {
#define SEEKPIX_EVENT_ID_NAME(name, value) #name,
    SEEKPIX_EVENT_IDS(SEEKPIX_EVENT_ID_NAME)
#undef SEEKPIX_EVENT_ID_NAME
};

}  // namespace

std::string EventIdName(EventId id) {
    const auto value = static_cast<std::int32_t>(id);
    // Both bounds are needed because an id may be cast from any integer: 109 gives the last name,
    // while 110 and -1 give "110" and "-1".
    if (value >= 0 && value < EventIdCount) return kEventIdNames[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

}  // namespace seekpix
