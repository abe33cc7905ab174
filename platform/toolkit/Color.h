#pragma once
// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
#include <optional>
#include <string_view>

namespace plat::toolkit {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace plat::toolkit
