#pragma once
// How an object image of the stamp set looks in a level: trimmed to what it shows, scaled, with a soft
// shadow below it. Items (drawn by the game over the picture) and decoys (baked into the picture) go
// through this one function, so nothing but the item bar tells them apart.
#include <filesystem>
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

class StampArt {
public:
    static constexpr int ShadowPadding = 8;
    // How far a raster stamp may be enlarged past its own pixels: a little more and its edges show steps.
    static constexpr double MaxRasterUpscale = 1.3;

    // The stamp trimmed to its visible pixels and fitted so that its longest side is `longestSide`, or, for
    // a raster stamp too small for that, MaxRasterUpscale times its own trimmed longest side.
    static Canvas Trimmed(const std::filesystem::path& source, int longestSide);
    // The trimmed stamp with its shadow, `ShadowPadding` pixels larger on every side.
    static Canvas WithShadow(const Canvas& trimmed);
    // The file a stamp is drawn from: its SVG where the stamp set has one beside the PNG of the same name,
    // since the vector drawing stays sharp at any size; otherwise the file itself.
    static std::filesystem::path PreferredFile(const std::filesystem::path& source);
    // A digest of the source file's bytes: two stamp files of the same picture under two names match.
    static std::string ContentDigest(const std::filesystem::path& source);
};

}  // namespace artgen
