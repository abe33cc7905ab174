#pragma once
// A controller of a component: a list of named pages with one selected. Changing the page re-applies the
// gears of the component's children and raises onChanged (unless asked not to).
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/EventListener.h"

namespace plat::toolkit {

class GComponent;

class Controller : public std::enable_shared_from_this<Controller> {
public:
    struct Page {
        std::string id;
        std::string name;
    };

    std::string name;
    GComponent* parent() const { return parent_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<Page>& pages() const { return pages_; }
    void AddPage(const std::string& pageName);
    int GetPageIndexById(const std::string& id) const;
    int GetPageIndexByName(const std::string& pageName) const;

    int selectedIndex() const { return selectedIndex_; }
    int previousIndex() const { return previousIndex_; }
    // An index outside 0 .. pageCount-1 raises ArgumentOutOfRangeException.
    void SetSelectedIndex(int index, bool raiseEvent = true);
    std::string selectedPage() const;
    std::string selectedPageId() const;
    // A page name that does not exist raises ArgumentException.
    void SetSelectedPage(const std::string& pageName, bool raiseEvent = true);
    void SetSelectedPageId(const std::string& id, bool raiseEvent = true);

    EventListener onChanged;

private:
    friend class GComponent;
    GComponent* parent_ = nullptr;
    std::vector<Page> pages_;
    int selectedIndex_ = -1;
    int previousIndex_ = -1;
};

}  // namespace plat::toolkit
