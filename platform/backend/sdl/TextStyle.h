#pragma once
#include <compare>

#include "platform/backend/sdl/FontSet.h"

namespace plat::sdl {

enum class TextAlign { Left, Center, Right };

// How a text is set: what a text field of a UI package carries, less its colour (the texture is white and
// tinted when drawn, so a colour change or fade never renders the text again).
struct TextStyle {
    int size = 24;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    // Wrap width in pixels; 0 keeps each line whole.
    int wrapWidth = 0;
    // Extra pixels between lines.
    int lineSpacing = 0;
    // Code points drawn, counted over the whole text; -1 draws all. The lines are those of the whole text,
    // so a word that is being typed keeps the line it will end on.
    int visibleCharacters = -1;
    CjkFace face = CjkFace::Chinese;

    auto operator<=>(const TextStyle&) const = default;
};

}  // namespace plat::sdl
