#pragma once
// co_await NextFrame(): goes on in the continuation step of a later frame than the one it was awaited in.
#include "platform/async/MainThreadScheduler.h"
#include "platform/engine/Time.h"

namespace plat::async {

inline FrameWait NextFrame() {
    const auto frame = plat::engine::Time::frameCount();
    return FrameWait([frame] { return plat::engine::Time::frameCount() > frame; });
}

}  // namespace plat::async
