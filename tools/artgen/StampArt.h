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

    // The stamp trimmed to its visible pixels and fitted so that its longest side is `longestSide`.
    static Canvas Trimmed(const std::filesystem::path& source, int longestSide);
    // The trimmed stamp with its shadow, `ShadowPadding` pixels larger on every side.
    static Canvas WithShadow(const Canvas& trimmed);
    // A digest of the source file's bytes: two stamp files of the same picture under two names match.
    static std::string ContentDigest(const std::filesystem::path& source);
};

}  // namespace artgen
