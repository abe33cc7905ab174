#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/FontSet.h"

namespace plat::sdl {

// The subset fonts the build packs into the UI resource bundle (content/fonts writes them under these
// names), and loading them into a font set from wherever the caller finds assets by name.
struct FontFiles {
    static constexpr const char* Latin = "fonts/DejaVuSans.ttf";
    static constexpr const char* Chinese = "fonts/NotoSansCJK-SC.otf";
    static constexpr const char* Japanese = "fonts/NotoSansCJK-JP.otf";
    static constexpr const char* Korean = "fonts/NotoSansCJK-KR.otf";

    using Loader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& assetName)>;
    // Returns false when the Latin font is missing (no text could be drawn); a missing CJK face only
    // leaves its characters as boxes.
    static bool Load(FontSet& fonts, const Loader& load);
    // From a folder holding the files under their names (the build's staging folder).
    static bool LoadFromDirectory(FontSet& fonts, const std::string& directory);
};

}  // namespace plat::sdl
