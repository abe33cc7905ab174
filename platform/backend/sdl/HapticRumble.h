#pragma once
#include <SDL2/SDL.h>

#include <memory>

namespace plat::sdl {

// The phone's vibration on a desktop: the first haptic device SDL reports (a game pad's motor, a force
// feedback joystick) rumbles once for each engine vibration request, for as long as the object lives.
// Machines without one get none, and the requests are only counted.
class HapticRumble {
public:
    static constexpr float Strength = 0.75f;
    static constexpr Uint32 DurationMilliseconds = 400;

    // None when SDL reports no haptic device that can rumble.
    static std::unique_ptr<HapticRumble> Open();
    ~HapticRumble();
    HapticRumble(const HapticRumble&) = delete;
    HapticRumble& operator=(const HapticRumble&) = delete;

private:
    explicit HapticRumble(SDL_Haptic* haptic);
    SDL_Haptic* haptic_;
};

}  // namespace plat::sdl
