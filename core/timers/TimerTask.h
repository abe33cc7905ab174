#pragma once
// One wall-clock timer of the TimerManager.
#include <functional>

namespace seekpix {

struct TimerTask {
    int id = 0;
    std::function<void()> action;  // may be empty: then nothing runs
    double nextFireMs = 0;         // Unix time in milliseconds at which it is next due
    double intervalMs = 0;
    int remaining = 0;  // runs left; -1 (any negative) runs without end
    bool isRemoved = false;
    // Told the number of missed runs after a pause; empty means the default, which takes them off `remaining`.
    std::function<void(int)> onCatchUp;
};

}  // namespace seekpix
