/*
 * Passes resource failures unchanged to the game's error log, report flag off.
 */
#include "core/assets/ResourceErrorLog.h"

#include "core/log/LogManager.h"

namespace seekpix {

void ReportResourceError(std::string_view message) { LogManager::LogError(message, false); }

}  // namespace seekpix
