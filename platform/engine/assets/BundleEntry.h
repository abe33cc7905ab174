#pragma once
// One asset of a bundle file as the container stores it. Data points into bytes that the caller owns.
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/assets/AssetKind.h"

namespace plat::engine {

struct BundleEntry {
    AssetKind Kind = AssetKind::Text;
    std::string Name;
    // Textures: size in pixels and the sprite made with them.
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    float PixelsPerUnit = 100.0f;
    float PivotX = 0.5f;
    float PivotY = 0.5f;
    // Audio clips: length in seconds.
    float LengthSeconds = 0.0f;
    std::span<const std::uint8_t> Data;
};

}  // namespace plat::engine
