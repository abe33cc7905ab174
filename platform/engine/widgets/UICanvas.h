#pragma once
// The root of a tree of built-in widgets. A canvas covers the design canvas, Width x Height pixels with y
// up from its bottom left, whatever the window's size: the canvas is scaled to the screen as the design
// canvas is, so screen and canvas pixels differ only by that scale. Its widgets (objects below it with a
// UIRect) are drawn over the scene and the UI toolkit's views, in the order of the tree (parents first,
// children in sibling order); canvases are drawn by "sortingOrder", then in the order they woke. A canvas
// inside another one is part of the outer one.
//
// Widgets ignore the rotation and scale of their transforms: they stay upright rectangles.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class UICanvas final : public Component {
public:
    static constexpr float Width = 1080;
    static constexpr float Height = 1920;

    int sortingOrder = 0;

    static Rect CanvasRect() { return {0, 0, Width, Height}; }
    // Engine screen pixels (y up) to canvas pixels and back.
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

    // The outermost canvases that are active and enabled, in drawing order.
    static std::vector<UICanvas*> Active();

protected:
    void Awake() override;
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
