/*
 * Drives Engine::RunFrame from a steady clock until a quit, the stop flag or a limit ends it. Each
 * pass measures the time since the previous pass, runs one frame with it and sleeps until the next
 * deadline; while the app is paused it only naps.
 */
#include "platform/engine/RealTimeLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace plat::engine {

std::int64_t RealTimeLoop::Run(std::int64_t frameLimit, double secondsLimit,
                               const volatile std::sig_atomic_t* stopRequested) {
    using Clock = std::chrono::steady_clock;
    Time::UseRealClock();
    std::int64_t frames = 0;
    double gameSeconds = 0;
    auto previous = Clock::now();
    auto nextFrame = previous;
    while (!Application::IsQuitRequested() && !(stopRequested && *stopRequested)) {
        if (frameLimit > 0 && frames >= frameLimit) break;
        if (secondsLimit > 0 && gameSeconds >= secondsLimit) break;
        const auto now = Clock::now();
        const double delta = std::chrono::duration<double>(now - previous).count();
        // Updated before the pause check, so the first frame after a pause covers about one nap
        // rather than the whole pause.
        previous = now;
        // A paused app sits in the background: no frames, only a short nap between checks.
        if (Application::isPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        Engine::RunFrame(delta);
        gameSeconds += std::min(delta, Engine::MaximumDeltaTime);
        ++frames;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Engine::EffectiveFrameRate()));
        // The deadline advances from the last deadline, not from now, so small oversleeps do not
        // add up: at 60 frames a second it moves about 16.7 ms each time.
        nextFrame += period;
        const auto after = Clock::now();
        if (nextFrame > after) std::this_thread::sleep_until(nextFrame);
        else nextFrame = after;  // running late: do not try to catch up with a burst of frames
    }
    return frames;
}

}  // namespace plat::engine
