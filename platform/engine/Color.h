#pragma once
// A colour with straight (not premultiplied) alpha, each component from 0 to 1. Sprites, cameras, UI objects,
// skeleton parts and the renderer share this one type, so a colour read from any description reaches the
// screen unchanged.
#include <optional>
#include <string_view>

namespace plat::engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace plat::engine
