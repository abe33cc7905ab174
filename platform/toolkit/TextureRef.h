#pragma once
// What an image or loader shows, kept abstract because textures belong to the resource and render layers:
// either a package image (its "ui://" address, its file in the package's resource source, its size and
// nine-slice grid), or an engine texture handed over by the game (a sprite's texture, a video target) with
// the region of it to show.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Texture2D.h"
#include "platform/engine/Rect.h"

namespace plat::toolkit {

class IAssetSource;

struct TextureRef {
    std::string address;     // "ui://" address of a package image, or the game's name for a native texture
    std::string assetName;   // file of a package image in its resource source
    std::shared_ptr<const IAssetSource> source;
    std::shared_ptr<const plat::engine::Texture2D> native;  // an engine texture the game supplies
    int width = 0;
    int height = 0;
    engine::Rect region;             // the part of the texture to show, in its pixels
    std::optional<engine::Rect> scale9Grid;

    bool empty() const { return address.empty() && !native; }
    // The encoded image bytes of a package image (PNG), or nothing.
    std::optional<std::vector<std::uint8_t>> LoadBytes() const;
    // The engine texture: the native one, or the package image's when its source holds textures.
    std::shared_ptr<const plat::engine::Texture2D> LoadTexture() const;
    // A reference showing the region of an engine texture (the whole texture when the region is empty).
    static TextureRef FromTexture(std::shared_ptr<const plat::engine::Texture2D> texture, std::string name = {},
                                  engine::Rect region = {});
};

}  // namespace plat::toolkit
