#pragma once
// A list of items made from one default item (or given addresses), laid out in a column, a row or a flow,
// reusing removed items from a pool. Setting numItems makes exactly that many items and then calls the item
// renderer for each index 0 .. n-1 in order. A click on an item selects it (single selection) and raises
// onClickItem with the item as the event's data. A list that scrolls can page: with a page controller, the
// controller's page and the page the list shows follow each other.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

class GList : public GComponent {
public:
    using ItemRenderer = std::function<void(int index, const std::shared_ptr<GObject>& item)>;

    GList();
    ~GList() override;
    ObjectKind kind() const override { return ObjectKind::List; }

    std::string defaultItem;  // "ui://" address of the item made by numItems
    ItemRenderer itemRenderer;
    // Pagination lays the items out like SingleRow (one page after another), which is how pagers use it.
    ListLayoutType layout = ListLayoutType::SingleColumn;
    ListSelectionMode selectionMode = ListSelectionMode::Single;
    int lineGap = 0;
    int columnGap = 0;
    int columnCount = 0;  // FlowHorizontal: items per line (0: as many as fit)
    int lineCount = 0;    // FlowVertical: items per column (0: as many as fit)

    // --- items ---------------------------------------------------------------------------------------
    int numItems() const { return numChildren(); }
    // An item that cannot be made (no default item, unknown address) raises InvalidStateException.
    void SetNumItems(int count);
    std::shared_ptr<GObject> AddItemFromPool(const std::string& url = {});
    std::shared_ptr<GObject> GetFromPool(const std::string& url = {});
    void ReturnToPool(const std::shared_ptr<GObject>& item);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool();
    std::size_t poolSize() const;

    // --- selection -----------------------------------------------------------------------------------
    // -1 when nothing is selected.
    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    void AddSelection(int index, bool scrollItToView = false);
    void ClearSelection();
    EventListener onClickItem;
    // Called by the stage when a click reaches one of the list's items.
    void HandleItemClick(GObject& item, EventContext& context);

    // --- scrolling and paging ------------------------------------------------------------------------
    void ScrollToView(int index, bool animated = false);
    // The page controller; a list with one shows one page per item (horizontal or vertical by layout).
    void SetPageController(const std::shared_ptr<Controller>& controller);
    Controller* pageController() const { return pageController_.lock().get(); }
    int currentPage() const;
    // Content size after layout.
    engine::Vector2 contentSize() const { return contentSize_; }

    // Lays the items out now (done after every change of the items; exposed for callers that resize items).
    void RefreshLayout();
    void Dispose() override;

protected:
    void HandleChildrenChanged() override;
    void HandleSizeChanged() override;

private:
    void ClampScroll();
    void ScrollToPage(int page);
    void HandlePageControllerChanged();
    void InstallDragScrolling();
    bool horizontal() const;

    int selectedIndex_ = -1;
    std::map<std::string, std::vector<std::shared_ptr<GObject>>> pool_;
    std::weak_ptr<Controller> pageController_;
    int pageControllerToken_ = 0;
    engine::Vector2 contentSize_;
    bool layingOut_ = false;
    bool dragging_ = false;
    engine::Vector2 dragStart_;
    engine::Vector2 scrollAtDragStart_;
};

}  // namespace plat::toolkit
