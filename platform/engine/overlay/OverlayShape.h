#pragma once
// One thing an overlay draws, in design-canvas pixels (1080 x 1920, y down from the top left). The renderer
// draws an overlay's shapes in order, above everything else of the frame.
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Texture2D.h"

namespace plat::engine {

enum class OverlayShapeKind { Rect, Ellipse, Image, Text };

enum class OverlayTextAlign { Left = 0, Center = 1, Right = 2 };

struct OverlayShape {
    OverlayShapeKind kind = OverlayShapeKind::Rect;
    // x, y: top-left corner; y grows downward.
    Rect rect;
    // Fill colour; for images the tint, for texts the text colour.
    Color color;
    // Image only; a shape without a texture draws nothing.
    std::shared_ptr<const Texture2D> texture;
    // Text only: the text (ASCII: the overlay has no font of its own), its size in design pixels and style.
    std::string text;
    int fontSize = 0;
    bool bold = false;
    OverlayTextAlign align = OverlayTextAlign::Center;
};

}  // namespace plat::engine
