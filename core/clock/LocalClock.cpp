/*
 * Reads the engine clock as local time and formats such readings with strftime, filling in the
 * milliseconds beforehand because strftime has no field for them.
 */
#include "core/clock/LocalClock.h"

#include <cstdio>
#include <ctime>

#include "platform/engine/Time.h"

namespace seekpix {

LocalDateTime LocalClock::Now() {
    const auto utcMs = plat::engine::Time::UtcNowMilliseconds();
    const auto offsetMs = static_cast<std::int64_t>(plat::engine::Time::LocalUtcOffsetSeconds()) * 1000;
    return LocalDateTime(std::chrono::milliseconds(utcMs + offsetMs));
}

std::string LocalClock::Format(LocalDateTime time, const std::string& pattern) {
    // Rounding down keeps millis within 0 to 999 even before 1970: -1 ms becomes second -1 plus
    // 999 ms.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis = (time - seconds).count();
    char millisText[4];
    std::snprintf(millisText, sizeof millisText, "%03d", static_cast<int>(millis));
    std::string expanded;
    expanded.reserve(pattern.size() + 8);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'f') {
            // Plain digits pass through strftime unchanged; 7 ms gives "007".
            expanded += millisText;
            ++i;
        } else {
            expanded += pattern[i];
        }
    }
    // The reading is already local: break it down as if it were UTC.
    const std::time_t t = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm fields{};
    gmtime_r(&t, &fields);
    char buffer[128];
    // A result that does not fit the buffer with its terminator gives length 0, hence an empty
    // string.
    const std::size_t length = std::strftime(buffer, sizeof buffer, expanded.c_str(), &fields);
    return std::string(buffer, length);
}

}  // namespace seekpix
