/*
 * Turns a scroll offset and a set of children into positions. Layout counts the items, derives the
 * content's height from the column count, clamps the offset to it and then writes anchors, pivots,
 * sizes and local positions. SetScrollOffset only stores a clamped number, so the move shows at
 * the next Layout.
 */
#include "platform/engine/widgets/UIScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UIRect.h"

namespace plat::engine {
namespace {

// The children that take a cell: active widgets that are not on their way out.
bool TakesCell(const Transform& child) {
    const SceneObject& o = child.sceneObject();
    return o.activeSelf() && !o.IsDestroyRequested() && o.GetComponent<UIRect>();
}

}  // namespace

Transform* UIScrollList::content() const { return transform().Find(contentName); }

int UIScrollList::columns() const {
    const auto* view = GetComponent<UIRect>();
    if (!view) return 1;
    // n cells need n widths but only n - 1 gaps, so one gap is added to the room before dividing.
    // A width of 560 with padding 16, gaps of 16 and cells of 160 gives 544 / 176, so 3 columns. A
    // viewport narrower than one cell still gets 1.
    const float room = view->size.x - 2 * padding + spacing.x;
    const float cell = cellSize.x + spacing.x;
    return cell > 0 ? std::max(1, static_cast<int>(std::floor(room / cell))) : 1;
}

int UIScrollList::ItemCount() const {
    const Transform* c = content();
    if (!c) return 0;
    int n = 0;
    for (int i = 0; i < c->childCount(); ++i)
        if (const Transform* child = c->GetChild(i); child && TakesCell(*child)) ++n;
    return n;
}

float UIScrollList::ContentHeight(int items) const {
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows. No items make 0 rows, which
    // leaves just the padding.
    const int rows = (items + columns() - 1) / columns();
    return 2 * padding + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

float UIScrollList::maxScrollOffset() const {
    const auto* view = GetComponent<UIRect>();
    const float viewHeight = view ? view->size.y : 0;
    return std::max(0.0f, ContentHeight(ItemCount()) - viewHeight);
}

void UIScrollList::SetScrollOffset(float offset) {
    // NaN would pass through std::clamp unchanged and spoil the positions, so a value that is not
    // finite goes to the top.
    scrollOffset_ = std::isfinite(offset) ? std::clamp(offset, 0.0f, maxScrollOffset()) : 0.0f;
}

void UIScrollList::Layout() {
    Transform* c = content();
    const auto* view = GetComponent<UIRect>();
    if (!c || !view) return;
    auto* box = c->GetComponent<UIRect>();
    if (!box) box = &c->sceneObject().AddComponent<UIRect>();
    const int items = ItemCount();
    // The items may have changed since the offset was set: keep it within the content.
    scrollOffset_ = std::clamp(scrollOffset_, 0.0f, maxScrollOffset());
    // Content and cells hang from their parent's top left corner. With y up, a positive offset
    // lifts the content, while rows go down by negative y.
    box->anchor = {0, 1};
    box->pivot = {0, 1};
    box->size = {view->size.x, ContentHeight(items)};
    c->SetLocalPosition({0, scrollOffset_, c->localPosition().z});

    const int perRow = columns();
    int index = 0;
    for (int i = 0; i < c->childCount(); ++i) {
        Transform* child = c->GetChild(i);
        if (!child || !TakesCell(*child)) continue;
        auto* cell = child->GetComponent<UIRect>();
        // index counts only children that take a cell, so a hidden one leaves no hole. With 3 per
        // row, index 4 is row 1, column 1: at the default sizes x is 16 + 176 = 192 and y is -192.
        const int row = index / perRow, column = index % perRow;
        cell->anchor = {0, 1};
        cell->pivot = {0, 1};
        cell->size = cellSize;
        child->SetLocalPosition({padding + static_cast<float>(column) * (cellSize.x + spacing.x),
                                 -(padding + static_cast<float>(row) * (cellSize.y + spacing.y)), child->localPosition().z});
        ++index;
    }
}

void UIScrollList::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "content", contentName);
    JsonProperties::Read(p, "cellSize", cellSize);
    JsonProperties::Read(p, "spacing", spacing);
    JsonProperties::Read(p, "padding", padding);
    JsonProperties::Read(p, "wheelStep", wheelStep);
    // Written as a negated test so that NaN is refused as well.
    if (!(cellSize.x > 0 && cellSize.y > 0)) throw FormatException("\"cellSize\" must be above 0 in both directions");
}

}  // namespace plat::engine
