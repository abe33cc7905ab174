#pragma once
#include <cstdint>

namespace plat::sdl {

// Starts and stops SDL, SDL2_image and SDL2_ttf for the lifetime of one object. SDL counts its
// subsystem and library initialisations, so a test and the game may each hold one.
// Without video (headless) nothing needs a display: the software renderer and textures work on surfaces.
class SdlLibraries {
public:
    enum Flags : std::uint32_t { None = 0, Video = 1, Audio = 2 };

    explicit SdlLibraries(std::uint32_t flags = None);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool HasVideo() const { return (subsystems_ & VideoSubsystemBit) != 0; }

private:
    static constexpr std::uint32_t VideoSubsystemBit = 0x20u;  // SDL_INIT_VIDEO
    std::uint32_t subsystems_ = 0;
};

}  // namespace plat::sdl
