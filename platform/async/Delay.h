#pragma once
// co_await Delay(seconds): goes on in the first continuation step at which that much game time has passed
// since the await (frames decide when: a delay ends on a frame, never between two).
#include "platform/async/MainThreadScheduler.h"
#include "platform/engine/Time.h"

namespace plat::async {

inline FrameWait Delay(double seconds) {
    const double due = plat::engine::Time::time() + seconds;
    // Frame times summed in floating point may land a hair short of an exact due time.
    return FrameWait([due] { return plat::engine::Time::time() + 1e-9 >= due; });
}

}  // namespace plat::async
