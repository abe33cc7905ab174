#pragma once
// The device's local wall clock, read from the engine clock (UTC plus the local offset), so that the virtual
// clock of tests moves it too. A local time is kept as a time point of std::chrono::local_t: a calendar
// reading without a time zone.
#include <chrono>
#include <string>

namespace seekpix {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class LocalClock {
public:
    static LocalDateTime Now();
    // strftime-style pattern; "%f" is replaced by the three-digit milliseconds.
    static std::string Format(LocalDateTime time, const std::string& pattern);
};

}  // namespace seekpix
