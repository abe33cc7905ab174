#pragma once

namespace seekpix {

// Severity of a logged message; the engine's message kinds map onto it.
enum class DebugLevel { None = 0, Debug = 1, Warning = 2, Error = 3, Excepetion = 4 };

}  // namespace seekpix
