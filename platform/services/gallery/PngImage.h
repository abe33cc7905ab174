#pragma once
// A picture as a PNG file: a PNG stays as it is, any other image SDL_image reads (the JPEG of a photograph)
// is decoded and encoded as PNG, so the pixels are the decoded picture's, losslessly. None for bytes that
// are no image.
// The encoding is PngEncoder's fast kind.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat::services {

class PngImage {
public:
    static bool IsPng(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> From(std::span<const std::uint8_t> image);
};

}  // namespace plat::services
