#pragma once
// Rows of 8-bit RGB or RGBA pixels as a PNG file, encoded the fast way: deflate level 1, each row against
// the one above. A 1080 x 1350 picture takes about a fifth of the time of the default setting for about a
// sixth more bytes; pictures are saved and screenshots written on the main thread. Lossless either way.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat::engine {

class PngEncoder {
public:
    static constexpr int CompressionLevel = 1;

    // `pixels` holds `height` rows of `width` pixels, `pitch` bytes from one row to the next; 4 bytes a pixel
    // (R, G, B, A) with alpha, 3 (R, G, B) without; with `bgr`, the colour bytes come blue first (B, G, R, A:
    // a 32-bit ARGB canvas as it lies in memory), so such a canvas is written without a converted copy.
    struct Rows {
        int width = 0;
        int height = 0;
        std::ptrdiff_t pitch = 0;
        const std::uint8_t* pixels = nullptr;
        bool alpha = false;
        bool bgr = false;
    };

    // None when libpng refuses the rows.
    static std::optional<std::vector<std::uint8_t>> Encode(const Rows& rows);
};

}  // namespace plat::engine
