#pragma once
// One frame-counting timer of the TimerManager.
#include <functional>

namespace seekpix {

struct FrameTimer {
    int id = 0;
    std::function<void()> action;
    int nextFrame = 0;
    int intervalFrames = 0;
    int remaining = 0;  // runs left; 0 repeats without end
    bool isRemoved = false;  // removed while the frame timers were being run; swept at the end of that update
};

}  // namespace seekpix
