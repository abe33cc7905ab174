#pragma once
#include <cstdint>

namespace seekpix {

enum class TimerUnit : std::int32_t { MilliSecond = 0, Second = 1, Minute = 2, Hour = 3, Day = 4 };

// The interval in milliseconds; a value outside the enumeration leaves it as milliseconds.
constexpr double TimerUnitToMilliseconds(double interval, TimerUnit unit) {
    switch (unit) {
        case TimerUnit::MilliSecond: return interval;
        case TimerUnit::Second: return interval * 1000.0;
        case TimerUnit::Minute: return interval * 60000.0;
        case TimerUnit::Hour: return interval * 3600000.0;
        case TimerUnit::Day: return interval * 86400000.0;
    }
    return interval;
}

}  // namespace seekpix
