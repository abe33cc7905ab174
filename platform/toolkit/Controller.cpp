/*
 * Keeps a list of pages with one selected index, and passes a change on to the parent and the
 * listeners. Selecting by name or id goes through SetSelectedIndex, so the range check and the
 * notifications sit in one place. A negative index means that no page is selected.
 */
#include "platform/toolkit/Controller.h"

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

void Controller::AddPage(const std::string& pageName) {
    // The name serves as the id too. The first page becomes selected without telling the parent or
    // the listeners.
    pages_.push_back({pageName, pageName});
    if (selectedIndex_ < 0) selectedIndex_ = 0;
}

int Controller::GetPageIndexById(const std::string& id) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].id == id) return static_cast<int>(i);
    return -1;
}

int Controller::GetPageIndexByName(const std::string& pageName) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].name == pageName) return static_cast<int>(i);
    return -1;
}

void Controller::SetSelectedIndex(int index, bool raiseEvent) {
    if (index < 0 || index >= pageCount())
        throw plat::engine::ArgumentOutOfRangeException("controller '" + name + "' has no page " +
                                                        std::to_string(index));
    // Selecting the current page again leaves the previous index alone and notifies nobody.
    if (index == selectedIndex_) return;
    previousIndex_ = selectedIndex_;
    selectedIndex_ = index;
    // Both indices are set by now, so the parent and the listeners read the new selection. The
    // parent is updated even when raiseEvent is false, and before the listeners run.
    if (parent_) parent_->ApplyController(*this);
    if (raiseEvent) {
        EventContext context;
        onChanged.Call(context);
    }
}

std::string Controller::selectedPage() const {
    // Without a selected page this gives an empty text, while the setters throw for a page that
    // does not exist.
    return selectedIndex_ >= 0 && selectedIndex_ < pageCount() ? pages_[selectedIndex_].name : std::string();
}

std::string Controller::selectedPageId() const {
    return selectedIndex_ >= 0 && selectedIndex_ < pageCount() ? pages_[selectedIndex_].id : std::string();
}

void Controller::SetSelectedPage(const std::string& pageName, bool raiseEvent) {
    const int index = GetPageIndexByName(pageName);
    if (index < 0) throw plat::engine::ArgumentException("controller '" + name + "' has no page '" + pageName + "'");
    SetSelectedIndex(index, raiseEvent);
}

void Controller::SetSelectedPageId(const std::string& id, bool raiseEvent) {
    const int index = GetPageIndexById(id);
    if (index < 0) throw plat::engine::ArgumentException("controller '" + name + "' has no page '" + id + "'");
    SetSelectedIndex(index, raiseEvent);
}

}  // namespace plat::toolkit
