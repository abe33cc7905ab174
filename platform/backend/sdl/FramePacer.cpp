#include "platform/backend/sdl/FramePacer.h"

#include <SDL2/SDL.h>

namespace plat::sdl {

void FramePacer::SetTarget(int framesPerSecond) {
    if (framesPerSecond == fps_) return;  // the schedule keeps running while the target stays
    fps_ = framesPerSecond;
    // A target of 0 or less runs unthrottled, as the engine's "no target" does.
    period_ = framesPerSecond > 0 ? SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(framesPerSecond) : 0;
    next_ = 0;
}

void FramePacer::Wait() {
    if (period_ == 0) return;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (next_ == 0 || now > next_ + 4 * period_) {
        next_ = now + period_;
        return;
    }
    if (now < next_) {
        std::uint64_t ms = (next_ - now) * 1000 / SDL_GetPerformanceFrequency();
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
        while (SDL_GetPerformanceCounter() < next_) {
        }
    }
    next_ += period_;
}

}  // namespace plat::sdl
