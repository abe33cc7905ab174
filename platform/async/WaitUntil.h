#pragma once
// co_await WaitUntil(condition): tests the condition once per frame, in the continuation step, starting
// with the first step after the await, and goes on when it holds. An exception from the condition comes out
// of the co_await.
#include <utility>

#include "platform/async/MainThreadScheduler.h"

namespace plat::async {

inline FrameWait WaitUntil(MainThreadScheduler::Condition condition) { return FrameWait(std::move(condition)); }

}  // namespace plat::async
