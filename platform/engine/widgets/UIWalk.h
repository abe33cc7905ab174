#pragma once
// The built-in widgets as the renderer, the event system and scripts see them: every widget of the active
// canvases in drawing order (canvases by sorting order, then in creation order; within a canvas parents
// before children, children in sibling order), each with its rectangle and the clip of the scroll lists it
// lies in. Collecting lays the scroll lists out first, so what is drawn and pressed is where the lists put
// it this frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Rect.h"

namespace plat::engine {

class UIRect;

struct UIWidgetNode {
    const UIRect* widget = nullptr;
    Rect rect;                 // canvas pixels, y up
    std::optional<Rect> clip;  // canvas pixels: nothing of the widget outside it is drawn or pressed

    // The part of the rectangle that shows (empty when the clip hides it all).
    Rect VisibleRect() const;
};

class UIWalk {
public:
    static std::vector<UIWidgetNode> Collect();

    // The topmost showing widget that a path of object names names: "Commands/Save" is an object "Save"
    // whose parent is "Commands"; the path may begin at any object. Digits that no child has for its name
    // stand for the child at that index ("ItemList/Content/2", from 0), as for the UI's named targets.
    // Nothing when none shows.
    static std::optional<UIWidgetNode> Find(std::string_view path);
    static std::optional<UIWidgetNode> Find(const std::vector<std::string>& path);
};

}  // namespace plat::engine
