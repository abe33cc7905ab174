#pragma once
// One message captured by the log hook and waiting to be written.
#include <string>

#include "core/clock/LocalClock.h"
#include "platform/engine/Debug.h"

namespace seekpix {

struct DebugItem {
    std::string messageString;
    std::string stackTrace;
    plat::engine::LogType logType = plat::engine::LogType::Log;
    LocalDateTime time{};  // when the hook received it
};

}  // namespace seekpix
