#include "ads/formats/ADRetry.h"

#include <algorithm>
#include <cmath>

#include "core/timers/TimerUtil.h"

namespace seekpix {

double ADRetry::DelaySeconds(int failures, int maxExponent) {
    return std::ldexp(1.0, std::clamp(failures, 0, maxExponent));
}

void ADRetry::Schedule(int& retryCount, int& timerId, int maxExponent, std::function<void()> retry) {
    retryCount += 1;
    Cancel(timerId);
    // The id is let go as the timer fires, so that a later cancel cannot remove a timer that took it over.
    timerId = TimerUtil::AddTimer(
        [&timerId, retry = std::move(retry)] {
            timerId = 0;
            retry();
        },
        DelaySeconds(retryCount, maxExponent), TimerUnit::Second, 1);
}

void ADRetry::Cancel(int& timerId) {
    if (timerId == 0) return;
    TimerUtil::RemoveTimer(timerId);
    timerId = 0;
}

}  // namespace seekpix
