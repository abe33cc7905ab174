/*
 * Flattens the active canvases into a list of widgets, then searches that list by path. Collect
 * makes two passes over each canvas: LayoutLists moves the scroll lists' items, and only then does
 * Visit read rectangles and hand clips down. Find runs a fresh Collect and goes through it
 * backwards, so each lookup costs a full walk and also lays the lists out.
 */
#include "platform/engine/widgets/UIWalk.h"

#include <algorithm>
#include <string>

#include "platform/engine/NamedTargets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIScrollList.h"

namespace plat::engine {
namespace {

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 100 and 150 to
// 200 give x 150 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void LayoutLists(const Transform& t) {
    if (!t.sceneObject().activeSelf()) return;
    // A list is laid out before its descendants, because a list nested as an item gets its size,
    // and so its column count, from the outer one.
    if (auto* list = t.GetComponent<UIScrollList>(); list && list->enabled()) list->Layout();
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* child = t.GetChild(i)) LayoutLists(*child);
}

void Visit(const Transform& t, const std::optional<Rect>& clip, std::vector<UIWidgetNode>& out) {
    if (!t.sceneObject().activeSelf()) return;
    std::optional<Rect> inner = clip;
    if (const auto* widget = t.GetComponent<UIRect>()) {
        const Rect rect = widget->CanvasRect();
        // The list's own node carries the clip from outside; its own rectangle narrows the clip
        // for its descendants only. Nested lists intersect, so an item shows only where all the
        // viewports around it overlap.
        out.push_back({widget, rect, clip});
        if (const auto* list = t.GetComponent<UIScrollList>(); list && list->enabled())
            inner = clip ? Intersect(*clip, rect) : rect;
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* child = t.GetChild(i)) Visit(*child, inner, out);
}

bool AllDigits(std::string_view s) {
    // Nine digits at most keep the value within a 32-bit int, so std::stoi cannot overflow. Signs
    // and spaces are refused.
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name stands for the child of that name; digits stand for the child at that index when no child has
// them for its name, as a list's items are reached.
bool Names(const Transform& t, std::string_view segment) {
    if (t.sceneObject().name() == segment) return true;
    const Transform* parent = t.parent();
    // A sibling really named "2" wins over the child at index 2.
    if (!parent || !AllDigits(segment) || parent->Find(segment)) return false;
    return t.GetSiblingIndex() == std::stoi(std::string(segment));
}

// Compares from the last segment upwards and ignores ancestors above the first one.
// "Commands/Save" matches an object "Save" under "Commands" at any depth. An empty path would
// match everything, so Find turns it away first.
bool Matches(const Transform& t, const std::vector<std::string>& segments) {
    const Transform* at = &t;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!at || !Names(*at, *it)) return false;
        at = at->parent();
    }
    return true;
}

}  // namespace

Rect UIWidgetNode::VisibleRect() const { return clip ? Intersect(rect, *clip) : rect; }

std::vector<UIWidgetNode> UIWalk::Collect() {
    std::vector<UIWidgetNode> nodes;
    for (UICanvas* c : UICanvas::Active()) {
        LayoutLists(c->transform());
        Visit(c->transform(), std::nullopt, nodes);
    }
    return nodes;
}

std::optional<UIWidgetNode> UIWalk::Find(std::string_view path) {
    const auto segments = NamedTargets::SplitPath(path);
    return segments ? Find(*segments) : std::nullopt;
}

std::optional<UIWidgetNode> UIWalk::Find(const NamedTargetPath& segments) {
    if (segments.empty()) return std::nullopt;
    const auto nodes = Collect();
    // Later nodes are drawn over earlier ones, so the first match from the end is the topmost.
    // Widgets clipped to nothing are skipped, which lets a showing one further back match.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const Rect visible = it->VisibleRect();
        if (visible.width > 0 && visible.height > 0 && Matches(it->widget->transform(), segments)) return *it;
    }
    return std::nullopt;
}

}  // namespace plat::engine
