#pragma once
// Where the resource layer's failures go: the game's error log with its report flag off, so reports are
// routed (and can be switched on in one place) but write nothing in a normal run. Callers answer the
// failure with none, false or -1 themselves.
#include <string_view>

namespace seekpix {

void ReportResourceError(std::string_view message);

}  // namespace seekpix
