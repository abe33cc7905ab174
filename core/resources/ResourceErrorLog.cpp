#include "core/resources/ResourceErrorLog.h"

namespace seekpix {

void ReportResourceError(std::string_view /*message*/) {
    // The game's log is not on this branch yet; with the report flag off it writes nothing either way.
}

}  // namespace seekpix
