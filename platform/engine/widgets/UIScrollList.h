#pragma once
// A vertical scroll list: the widget is the viewport, and the child named by "content" holds the items.
// The list lays the content's active child widgets out in sibling order as a grid of equal cells, row by
// row from the top left, as many to a row as the viewport's width takes; the content is as tall as its
// rows. Dragging inside the viewport (from an item or from the list itself) or the mouse wheel over it
// scrolls, within the content's height; what lies outside the viewport is neither drawn nor pressable, and
// a press that becomes a drag raises no click. Items parented to the content by code are placed at once.
// Properties: "content" (the content child's name, default "Content"), "cellSize" [w, h], "spacing" [x, y],
// "padding", "wheelStep" (pixels per wheel notch).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class Transform;

class UIScrollList final : public Component {
public:
    std::string contentName = "Content";
    Vector2 cellSize{160, 160};
    Vector2 spacing{16, 16};
    float padding = 16;
    float wheelStep = 80;

    // The content child, or nullptr when the list has none of that name.
    Transform* content() const;
    // How far the content is scrolled up from its top row, in pixels: from 0 to maxScrollOffset.
    float scrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(float offset);
    float maxScrollOffset() const;
    int columns() const;

    // Places the content and its items (the event system and the renderer call it every frame).
    void Layout();

protected:
    void LoadProperties(const nlohmann::json& properties) override;

private:
    float ContentHeight(int items) const;
    int ItemCount() const;

    float scrollOffset_ = 0;
};

}  // namespace plat::engine
