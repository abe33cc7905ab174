/*
 * Offers one haptic device to the engine as its vibrator. Open walks SDL's devices and keeps the
 * first that can rumble; the constructor then installs a callback that plays on it, and the
 * destructor removes that callback before closing the device.
 */
#include "platform/backend/sdl/HapticRumble.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Handheld.h"

namespace plat::sdl {

std::unique_ptr<HapticRumble> HapticRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            const char* name = SDL_HapticName(i);
            plat::engine::Debug::Log(std::string("vibration on the haptic device ") + (name ? name : "(unnamed)"));
            return std::unique_ptr<HapticRumble>(new HapticRumble(haptic));
        }
        SDL_HapticClose(haptic);
    }
    // Undoes the init above when nothing was found; after a success the destructor does this
    // instead.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

HapticRumble::HapticRumble(SDL_Haptic* haptic) : haptic_(haptic) {
    plat::engine::Handheld::SetVibrator([this] { SDL_HapticRumblePlay(haptic_, Strength, DurationMilliseconds); });
}

HapticRumble::~HapticRumble() {
    // The callback captures this object, so it goes before the device it plays on.
    plat::engine::Handheld::SetVibrator(nullptr);
    SDL_HapticRumbleStop(haptic_);
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace plat::sdl
