#pragma once
#include <cstdint>

namespace plat::sdl {

// Holds the window's frames to the target frame rate. Deadlines advance by whole frame periods from the
// first frame, so short sleeps and late wake-ups average out instead of drifting; after a long stall (a
// dragged window, a debugger) the schedule starts again from now rather than racing to catch up.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60) { SetTarget(framesPerSecond); }
    void SetTarget(int framesPerSecond);
    // Sleeps until the next frame is due.
    void Wait();

private:
    int fps_ = -1;
    std::uint64_t period_ = 0;  // performance-counter ticks per frame
    std::uint64_t next_ = 0;
};

}  // namespace plat::sdl
