#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/TextStyle.h"

namespace plat::sdl {

// Lays a text out in lines and draws it in white on a transparent surface. Each line is cut into runs of
// characters that one font draws (Latin first, then the CJK face), each run shaped on its own and the runs
// set on a shared baseline.
class TextRenderer {
public:
    explicit TextRenderer(FontSet& fonts) : fonts_(fonts) {}

    struct Size {
        int width = 0, height = 0;
    };
    Size Measure(std::string_view utf8, const TextStyle& style);
    // Null for an empty text; the caller owns the surface.
    SDL_Surface* Render(std::string_view utf8, const TextStyle& style);

private:
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    std::vector<Line> Layout(std::string_view utf8, const TextStyle& style);
    std::vector<Run> Runs(const std::u32string& chars, const TextStyle& style);
    int Width(const std::vector<Run>& runs);
    void Metrics(const TextStyle& style, int& ascent, int& lineHeight);

    FontSet& fonts_;
};

}  // namespace plat::sdl
