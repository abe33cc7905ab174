#pragma once
// Decoded pixels of an image: rows from the top, 8-bit RGBA. The resource layer fills it; a renderer
// uploads it, and uploads it again whenever `revision` has moved on (a render texture that a video draws
// into rewrites its pixels every frame).
#include <cstdint>
#include <string>
#include <vector>

namespace plat::engine {

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, or empty when only the size is known
    std::uint64_t revision = 0;      // raised by whoever rewrites `rgba` after the texture was first shown
};

}  // namespace plat::engine
