#pragma once
// The load retries of the ad controllers: a growing delay, 2 to the power of the failures in a row capped
// at an exponent, behind one pending one-shot timer.
#include <functional>

namespace seekpix {

class ADRetry {
public:
    // 2^min(maxExponent, failures) seconds.
    static double DelaySeconds(int failures, int maxExponent);
    // One more failure: replaces the pending timer with one after the delay; retry runs then, with timerId
    // already back at 0. The fields must outlive the timer (the controllers' fields do).
    static void Schedule(int& retryCount, int& timerId, int maxExponent, std::function<void()> retry);
    // Removes the pending timer.
    static void Cancel(int& timerId);
};

}  // namespace seekpix
