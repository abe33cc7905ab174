/*
 * Saves a rendered surface as a PNG and judges it pixel by pixel against a stored golden image.
 * The rendering is written to the output folder before anything is compared, so it can be
 * inspected whatever the verdict. In update mode the golden is overwritten and the call succeeds
 * without comparing.
 */
#include "tests/platform/backend/sdl/GoldenImage.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace plat::sdl::test {

GoldenResult CompareWithGolden(SDL_Surface* actual, const std::string& goldenName, int tolerance,
                               double allowedFraction) {
    std::string goldenPath = std::string(SEEKPIX_SOURCE_DIR) + "/tests/platform/backend/sdl/golden/" + goldenName;
    std::string actualPath = std::string(SEEKPIX_BINARY_DIR) + "/sdl-test-output/" + goldenName;
    std::filesystem::create_directories(std::filesystem::path(actualPath).parent_path());
    IMG_SavePNG(actual, actualPath.c_str());
    const char* update = std::getenv("SEEKPIX_UPDATE_GOLDENS");
    if (update && std::strcmp(update, "1") == 0) {
        IMG_SavePNG(actual, goldenPath.c_str());
        return {true, "golden written"};
    }
    SDL_Surface* loaded = IMG_Load(goldenPath.c_str());
    if (!loaded) return {false, "no golden " + goldenPath};
    // Both images get the same four-byte layout, so that equal byte offsets hold the same channel
    // whatever format each one started in.
    SDL_Surface* golden = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* mine = SDL_ConvertSurfaceFormat(actual, SDL_PIXELFORMAT_ARGB8888, 0);
    GoldenResult result;
    if (golden->w != mine->w || golden->h != mine->h) {
        result = {false, "size differs from " + goldenPath};
    } else {
        long bad = 0;
        int worst = 0;
        for (int y = 0; y < mine->h; ++y) {
            // Rows are stepped by each surface's own pitch, since it may exceed width * 4.
            auto* a = reinterpret_cast<const Uint8*>(mine->pixels) + y * mine->pitch;
            auto* b = reinterpret_cast<const Uint8*>(golden->pixels) + y * golden->pitch;
            for (int x = 0; x < mine->w * 4; x += 4) {
                int d = 0;
                // A pixel counts by its worst channel, alpha included.
                for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a[x + c]) - int(b[x + c])));
                worst = std::max(worst, d);
                if (d > tolerance) ++bad;
            }
        }
        double fraction = double(bad) / double(mine->w * mine->h);
        // With the default 0.002, a 540 x 960 image has 518400 pixels and passes with up to 1036
        // bad ones.
        result.ok = fraction <= allowedFraction;
        result.message = std::to_string(bad) + " pixels off by more than " + std::to_string(tolerance) +
                         " (worst " + std::to_string(worst) + "); rendering in " + actualPath;
    }
    SDL_FreeSurface(golden);
    SDL_FreeSurface(mine);
    return result;
}

}  // namespace plat::sdl::test
