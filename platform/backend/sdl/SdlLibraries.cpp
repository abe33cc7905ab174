#include "platform/backend/sdl/SdlLibraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "platform/backend/sdl/SdlError.h"

namespace plat::sdl {

SdlLibraries::SdlLibraries(std::uint32_t flags) {
    std::uint32_t sub = 0;
    if (flags & Video) sub |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (flags & Audio) sub |= SDL_INIT_AUDIO;
    if (SDL_InitSubSystem(sub) != 0) ThrowSdlError("SDL_InitSubSystem");
    subsystems_ = sub;
    // PNG for sprites and UI art, JPEG for the level and story photographs.
    constexpr int imageFormats = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(imageFormats) & imageFormats) != imageFormats) {
        SDL_QuitSubSystem(subsystems_);
        ThrowSdlError("IMG_Init");
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_QuitSubSystem(subsystems_);
        ThrowSdlError("TTF_Init");
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    // IMG_Quit is not counted; leaving the PNG loader loaded until exit is harmless and keeps a second
    // holder working.
    SDL_QuitSubSystem(subsystems_);
}

}  // namespace plat::sdl
