#pragma once
// What the language picker and the settings' language list do alike with their rows: fill the list with one
// row per language, dispose the rows' widgets, find an option by id, and move a picked row's language to the
// top of the list by exchanging it with the first row's. `Item` is the row widget (LanguageSelectItem or
// LanguageSetItem): a sub-view with SetData, Data and Id.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/setting/LanguageItemData.h"
#include "platform/toolkit/GList.h"

namespace seekpix {

class LanguageRows {
public:
    using Options = std::vector<std::shared_ptr<LanguageItemData>>;

    // Empties the list and makes one row per option through `renderer`; `onItemClick` hears the list's item
    // clicks from now on, in place of the listener of `clickToken` (a refill never stacks a second one).
    // Returns the new listener's token.
    static int Fill(plat::toolkit::GList& list, std::size_t count, plat::toolkit::GList::ItemRenderer renderer,
                    int clickToken, std::function<void()> onItemClick) {
        list.RemoveChildrenToPool();
        list.itemRenderer = std::move(renderer);
        list.SetNumItems(static_cast<int>(count));
        if (clickToken) list.onClickItem.Remove(clickToken);
        return list.onClickItem.Add([onItemClick = std::move(onItemClick)](plat::toolkit::EventContext&) { onItemClick(); });
    }

    template <class Item>
    static void DisposeAll(std::map<int, std::shared_ptr<Item>>& items) {
        for (auto& [index, item] : items)
            if (item) item->Dispose();
    }

    // The first option with that id, or none.
    static std::shared_ptr<LanguageItemData> FindOption(const Options& options, int id) {
        for (const auto& option : options)
            if (option && option->Id == id) return option;
        return nullptr;
    }

    // Unless the widget is missing or already the first row: the clicked row takes the first row's language
    // and the first row the picked one; the list scrolls to the first row and selects it.
    template <class Item>
    static void MoveToTop(plat::toolkit::GList* list, std::map<int, std::shared_ptr<Item>>& items, const Options& options,
                          const std::shared_ptr<Item>& widget, int index, const std::shared_ptr<LanguageItemData>& picked) {
        if (!widget || index == 0) return;
        const auto first = items.find(0);
        if (first != items.end() && first->second) {
            widget->SetData(FindOption(options, first->second->Id()));
            first->second->SetData(picked);
        }
        if (list) {
            list->ScrollToView(0);
            list->SetSelectedIndex(0);
        }
    }
};

}  // namespace seekpix
