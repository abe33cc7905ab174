#pragma once
// Comparison of a rendered surface with a committed golden PNG. Set SEEKPIX_UPDATE_GOLDENS=1 to write the
// goldens from the current rendering instead (then look at them before committing).
#include <SDL2/SDL.h>

#include <string>

namespace plat::sdl::test {

struct GoldenResult {
    bool ok = false;
    std::string message;
};

// Pixels may differ by up to `tolerance` per channel; up to `allowedFraction` of them may differ more
// (antialiased edges moved by rounding).
GoldenResult CompareWithGolden(SDL_Surface* actual, const std::string& goldenName, int tolerance = 24,
                               double allowedFraction = 0.002);

}  // namespace plat::sdl::test
