#pragma once
// A picture as a PNG file: a PNG stays as it is, any other image SDL_image reads (the JPEG of a photograph)
// is decoded and encoded as PNG, so the pixels are the decoded picture's, losslessly. None for bytes that
// are no image.
//
// The encoding is the fast kind (deflate level 1, each row against the one above): a 1080 x 1350 picture
// takes about a fifth of the time of the default setting for about a sixth more bytes, and a save runs on
// the main thread.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat::services {

class PngImage {
public:
    static constexpr int CompressionLevel = 1;

    static bool IsPng(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> From(std::span<const std::uint8_t> image);
};

}  // namespace plat::services
