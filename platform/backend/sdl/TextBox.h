#pragma once
#include <string>

#include "platform/engine/Color.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/TextCache.h"

namespace plat::sdl {

enum class VerticalAlign { Top, Middle, Bottom };

// The size a text was drawn at and the size of its box, in output pixels.
struct TextBoxFit {
    int textWidth = 0, textHeight = 0;
    int boxWidth = 0, boxHeight = 0;
};

// Draws a text field: the cached text texture tinted with the field's colour and placed in the field's box
// by its alignment. Text wider than the box is not cut: fields that must crop say so with a clip.
TextBoxFit DrawTextBox(Painter& painter, TextCache& cache, const std::string& utf8, const TextStyle& style,
                 engine::Color colour, engine::Rect box, VerticalAlign vertical = VerticalAlign::Top);

}  // namespace plat::sdl
