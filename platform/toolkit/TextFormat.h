#pragma once
// How a text field draws its text.
#include <string>

#include "platform/engine/Color.h"
#include "platform/toolkit/LayoutEnums.h"

namespace plat::toolkit {

struct TextFormat {
    std::string font;  // a font name or alias of the font registry; empty: the default font
    int size = 24;
    engine::Color color = engine::Color::black();
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
};

}  // namespace plat::toolkit
