#pragma once
// What an image or loader shows, kept abstract because textures belong to the resource and render layers:
// either a package image (its "ui://" address, its file in the package's resource source, its size and
// nine-slice grid), or a texture handed over by the game (an opaque native handle with a name, a size and
// the region of it to show).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/Rect.h"

namespace plat::toolkit {

class IAssetSource;

struct TextureRef {
    std::string address;     // "ui://" address of a package image, or the game's name for a native texture
    std::string assetName;   // file of a package image in its resource source
    std::shared_ptr<const IAssetSource> source;
    std::shared_ptr<const void> native;  // a texture object of the render layer, when the game supplies one
    int width = 0;
    int height = 0;
    Rect region;             // the part of the texture to show, in its pixels
    std::optional<Rect> scale9Grid;

    bool empty() const { return address.empty() && !native; }
    // The encoded image bytes of a package image (PNG), or nothing.
    std::optional<std::vector<std::uint8_t>> LoadBytes() const;
};

}  // namespace plat::toolkit
