#pragma once
// How a text field draws its text.
#include <string>

#include "platform/toolkit/Color.h"
#include "platform/toolkit/LayoutEnums.h"

namespace plat::toolkit {

struct TextFormat {
    std::string font;  // a font name or alias of the font registry; empty: the default font
    int size = 24;
    Color color = Color::Black();
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
};

}  // namespace plat::toolkit
