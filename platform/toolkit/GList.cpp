/*
 * Makes, pools, places, selects and scrolls the items of a list. Items come from GetFromPool,
 * become children, and go back through RemoveChildToPoolAt, which keeps the selected index in
 * step. RefreshLayout places the children and records contentSize_, from which ClampScroll works
 * out how far the list may scroll. Drags and page changes both set a scroll position and then call
 * ClampScroll, so the limits live in one place.
 */
#include "platform/toolkit/GList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace plat::toolkit {
namespace {

// A drag shorter than this (global pixels) is still a tap.
constexpr float kDragThreshold = 10.0f;

}  // namespace

GList::GList() {
    SetOpaque(true);
    InstallDragScrolling();
}

GList::~GList() = default;

// Picks the axis for scrolling and paging. FlowVertical counts as horizontal because its full
// columns continue to the right.
bool GList::horizontal() const {
    return layout == ListLayoutType::SingleRow || layout == ListLayoutType::FlowVertical ||
           layout == ListLayoutType::Pagination;
}

// Hands out an item without adding it to the list. The item returned last is reused first, and the
// pool resets nothing but a button's selection, so the caller must fill in the content again.
std::shared_ptr<GObject> GList::GetFromPool(const std::string& url) {
    const std::string key = UIPackage::NormalizeURL(url.empty() ? defaultItem : url);
    if (key.empty()) throw plat::engine::InvalidStateException("list '" + name + "' has no default item");
    auto& bucket = pool_[key];
    if (!bucket.empty()) {
        std::shared_ptr<GObject> item = bucket.back();
        bucket.pop_back();
        return item;
    }
    std::shared_ptr<GObject> item = UIObjectFactory::CreateObjectFromURL(key);
    if (!item) throw plat::engine::InvalidStateException("list '" + name + "' cannot make item " + key);
    return item;
}

// Expects an item already taken out of the list, since nothing here detaches it.
void GList::ReturnToPool(const std::shared_ptr<GObject>& item) {
    if (!item || item->isDisposed()) return;
    // The key is normalized as in GetFromPool, so a returned item lands in the bucket where the
    // next request for its address looks.
    const std::string key = UIPackage::NormalizeURL(item->resourceURL());
    if (key.empty()) {
        item->Dispose();  // not made from a package item: nothing could reuse it
        return;
    }
    // Without this, a button pooled while selected would come back selected at some other index.
    if (auto* button = dynamic_cast<GButton*>(item.get())) button->SetSelected(false);
    pool_[key].push_back(item);
}

std::size_t GList::poolSize() const {
    std::size_t n = 0;
    for (const auto& [key, bucket] : pool_) n += bucket.size();
    return n;
}

std::shared_ptr<GObject> GList::AddItemFromPool(const std::string& url) {
    std::shared_ptr<GObject> item = GetFromPool(url);
    AddChild(item);
    return item;
}

void GList::RemoveChildToPoolAt(int index) {
    std::shared_ptr<GObject> item = RemoveChildAt(index);
    // Items after the removed one move down by one: with item 3 selected, removing item 1 leaves 2
    // selected, and removing item 3 itself leaves -1.
    if (selectedIndex_ == index) selectedIndex_ = -1;
    else if (selectedIndex_ > index) --selectedIndex_;
    ReturnToPool(item);
}

// Works from the end, so the remaining items keep their indexes on the way.
void GList::RemoveChildrenToPool() {
    while (numChildren() > 0) RemoveChildToPoolAt(numChildren() - 1);
    selectedIndex_ = -1;
}

// Only the difference is made or pooled: going from 5 items to 3 pools items 4 and 3. The items
// that stay are rendered again too, even when the count is unchanged.
void GList::SetNumItems(int count) {
    if (count < 0) throw plat::engine::ArgumentOutOfRangeException("list '" + name + "': negative item count");
    while (numChildren() > count) RemoveChildToPoolAt(numChildren() - 1);
    while (numChildren() < count) AddItemFromPool();
    if (itemRenderer) {
        const ItemRenderer renderer = itemRenderer;  // the renderer may replace itself
        for (int i = 0; i < count; ++i) {
            // Fetched anew on each round, because the renderer may have changed the children; a
            // missing one is skipped.
            std::shared_ptr<GObject> item = GetChildAt(i);
            if (item) renderer(i, item);
        }
    }
    RefreshLayout();
}

// An index out of range clears the selection, while mode None ignores the call altogether.
// onClickItem is not raised from here.
void GList::SetSelectedIndex(int index) {
    if (selectionMode == ListSelectionMode::None) return;
    if (index < 0 || index >= numChildren()) {
        ClearSelection();
        return;
    }
    if (selectedIndex_ >= 0 && selectedIndex_ != index)
        if (auto* old = dynamic_cast<GButton*>(GetChildAt(selectedIndex_).get())) old->SetSelected(false);
    selectedIndex_ = index;
    if (auto* button = dynamic_cast<GButton*>(GetChildAt(index).get())) button->SetSelected(true);
}

void GList::AddSelection(int index, bool scrollItToView) {
    SetSelectedIndex(index);
    if (scrollItToView) ScrollToView(index);
}

// Goes through all children instead of just selectedIndex_, so buttons that were selected by other
// means are cleared too.
void GList::ClearSelection() {
    for (const auto& child : children())
        if (auto* button = dynamic_cast<GButton*>(child.get())) button->SetSelected(false);
    selectedIndex_ = -1;
}

void GList::HandleItemClick(GObject& item, EventContext& context) {
    const int index = GetChildIndex(item);
    if (index < 0) return;
    // Selecting first lets onClickItem listeners read the new selectedIndex().
    if (selectionMode == ListSelectionMode::Single) SetSelectedIndex(index);
    // A copy, so the caller's context keeps its own sender and data.
    EventContext itemContext = context;
    itemContext.sender = this;
    itemContext.data = &item;
    onClickItem.Call(itemContext);
}

void GList::RefreshLayout() {
    // A child that changes size notifies its parent, which leads back here; the flag stops such a
    // nested call while positions are being set.
    if (layingOut_) return;
    layingOut_ = true;
    float x = 0, y = 0, lineExtent = 0, maxX = 0, maxY = 0;
    int inLine = 0;
    for (const auto& child : children()) {
        const float w = child->width(), h = child->height();
        switch (layout) {
            case ListLayoutType::SingleColumn:
                child->SetXY(0, y);
                y += h + static_cast<float>(lineGap);
                maxX = std::max(maxX, w);
                // y already includes the gap after this item, so it is taken off again: two items
                // 50 high with a lineGap of 10 leave y at 120 and a content height of 110.
                maxY = y - static_cast<float>(lineGap);
                break;
            case ListLayoutType::SingleRow:
            case ListLayoutType::Pagination:
                child->SetXY(x, 0);
                x += w + static_cast<float>(columnGap);
                maxX = x - static_cast<float>(columnGap);
                maxY = std::max(maxY, h);
                break;
            case ListLayoutType::FlowHorizontal: {
                // Without a columnCount, width decides: in a list 200 wide with items of 90 and a
                // gap of 10, the second ends at 190 and fits, and the third would end at 290 and
                // wraps. The inLine test lets an item wider than the list have a line of its own
                // without an empty line before it.
                const bool full = columnCount > 0 ? inLine >= columnCount : (inLine > 0 && x + w > width());
                if (full) {
                    x = 0;
                    // The next line starts below the tallest item of this one.
                    y += lineExtent + static_cast<float>(lineGap);
                    lineExtent = 0;
                    inLine = 0;
                }
                child->SetXY(x, y);
                x += w + static_cast<float>(columnGap);
                lineExtent = std::max(lineExtent, h);
                ++inLine;
                maxX = std::max(maxX, x - static_cast<float>(columnGap));
                maxY = std::max(maxY, y + h);
                break;
            }
            case ListLayoutType::FlowVertical: {
                // The same rule with the axes swapped; a full column moves x on by its widest item
                // plus columnGap.
                const bool full = lineCount > 0 ? inLine >= lineCount : (inLine > 0 && y + h > height());
                if (full) {
                    y = 0;
                    x += lineExtent + static_cast<float>(columnGap);
                    lineExtent = 0;
                    inLine = 0;
                }
                child->SetXY(x, y);
                y += h + static_cast<float>(lineGap);
                lineExtent = std::max(lineExtent, w);
                ++inLine;
                maxX = std::max(maxX, x + w);
                maxY = std::max(maxY, y - static_cast<float>(lineGap));
                break;
            }
        }
    }
    contentSize_ = {std::max(maxX, 0.0f), std::max(maxY, 0.0f)};
    layingOut_ = false;
    // The content may have shrunk and left the old scroll position beyond its end.
    ClampScroll();
}

void GList::HandleChildrenChanged() { RefreshLayout(); }
// Flow layouts wrap by the list's own size, and the scroll range depends on it as well.
void GList::HandleSizeChanged() { RefreshLayout(); }

// Content 500 high in a list 300 high allows 0 to 200. Content smaller than the list allows only
// 0, as the inner max keeps the upper bound from going below the lower one.
void GList::ClampScroll() {
    engine::Vector2 s = scrollPosition();
    s.x = std::clamp(s.x, 0.0f, std::max(0.0f, contentSize_.x - width()));
    s.y = std::clamp(s.y, 0.0f, std::max(0.0f, contentSize_.y - height()));
    SetScrollPosition(s);
}

// Moves no further than needed: an item already in view changes nothing. With a view of 100 at
// scroll 0, an item from 120 to 150 gives a scroll of 50.
void GList::ScrollToView(int index, bool) {
    const auto item = GetChildAt(index);
    if (!item) return;
    engine::Vector2 s = scrollPosition();
    if (horizontal()) {
        if (item->x() < s.x) s.x = item->x();
        else if (item->x() + item->width() > s.x + width()) s.x = item->x() + item->width() - width();
    } else {
        if (item->y() < s.y) s.y = item->y();
        else if (item->y() + item->height() > s.y + height()) s.y = item->y() + item->height() - height();
    }
    SetScrollPosition(s);
    ClampScroll();
}

// A page is an item index here. The clamp may stop before the item's start when the content ends
// sooner.
void GList::ScrollToPage(int page) {
    const auto item = GetChildAt(page);
    if (!item) return;
    SetScrollPosition(horizontal() ? engine::Vector2{item->x(), 0} : engine::Vector2{0, item->y()});
    ClampScroll();
}

// The page is the item whose start lies nearest the scroll position: with items at 0, 300 and 600
// and a scroll of 200, the distances are 200, 100 and 400, so page 1. A tie goes to the lower
// index, and an empty list gives 0.
int GList::currentPage() const {
    int best = 0;
    float bestDistance = -1;
    const engine::Vector2 s = scrollPosition();
    for (int i = 0; i < numChildren(); ++i) {
        const auto item = GetChildAt(i);
        const float d = horizontal() ? std::fabs(item->x() - s.x) : std::fabs(item->y() - s.y);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void GList::SetPageController(const std::shared_ptr<Controller>& controller) {
    // The token belongs to the old controller, so it must be used before both fields are
    // overwritten.
    if (auto old = pageController_.lock()) old->onChanged.Remove(pageControllerToken_);
    pageController_ = controller;
    pageControllerToken_ = 0;
    if (!controller) return;
    // The controller can outlive the list, so its listener holds only a weak reference. The list
    // must already be owned by a shared_ptr here; otherwise the reference is empty and page
    // changes do nothing.
    std::weak_ptr<GObject> weak = weak_from_this();
    pageControllerToken_ = controller->onChanged.Add([weak](EventContext&) {
        if (auto self = std::static_pointer_cast<GList>(weak.lock())) self->HandlePageControllerChanged();
    });
}

void GList::HandlePageControllerChanged() {
    if (const auto controller = pageController_.lock()) ScrollToPage(controller->selectedIndex());
}

void GList::InstallDragScrolling() {
    // These listeners are the list's swipe; screens that want a list without swiping clear them.
    onTouchBegin.Add([this](EventContext& e) {
        if (overflow() != OverflowType::Scroll) return;
        dragging_ = true;
        dragStart_ = e.position;
        // Moves are measured from the start of the drag, so clamping at an edge does not build up
        // an error from one move to the next.
        scrollAtDragStart_ = scrollPosition();
    });
    onTouchMove.Add([this](EventContext& e) {
        if (!dragging_) return;
        // Touch positions are global pixels and scrolling is in local ones: at scale 2, a finger
        // moving 40 scrolls by 20. The lower bound avoids a division by zero.
        const float scale = std::max(GlobalTransform().a, 1e-6f);
        const engine::Vector2 delta = (e.position - dragStart_) * (1.0f / scale);
        if (std::hypot(e.position.x - dragStart_.x, e.position.y - dragStart_.y) > kDragThreshold)
            Stage::inst().CancelClick();
        engine::Vector2 s = scrollAtDragStart_;
        // The content follows the finger, so dragging to the left raises the scroll position.
        if (horizontal()) s.x -= delta.x;
        else s.y -= delta.y;
        SetScrollPosition(s);
        ClampScroll();
    });
    onTouchEnd.Add([this](EventContext&) {
        if (!dragging_) return;
        dragging_ = false;
        const auto controller = pageController_.lock();
        if (!controller) return;
        // A list may hold more items than the controller has pages. With no pages this gives -1,
        // which the test below keeps from the controller.
        const int page = std::min(currentPage(), controller->pageCount() - 1);
        ScrollToPage(page);
        // Changing the controller calls back into HandlePageControllerChanged, which scrolls to
        // the same page again.
        if (page >= 0 && page != controller->selectedIndex()) controller->SetSelectedIndex(page);
    });
}

void GList::Dispose() {
    if (isDisposed()) return;
    // The controller may live on, so its listener is taken off here.
    if (auto controller = pageController_.lock()) controller->onChanged.Remove(pageControllerToken_);
    itemRenderer = nullptr;
    onClickItem.Clear();
    // Pooled items are not children, so disposing the children would not reach them.
    for (auto& [key, bucket] : pool_)
        for (auto& item : bucket) item->Dispose();
    pool_.clear();
    GComponent::Dispose();
}

}  // namespace plat::toolkit
