/*
 * Shows one language row: Bind finds the row's children by name, SetData stores the option and
 * asks for a refresh, and OnRefresh writes the icon and name into the parts that were found. The
 * click area is a scene object of its own, so this class has to destroy it itself.
 */
#include "game/setting/LanguageSelectItem.h"

#include "ui/helpers/UIClickArea.h"

namespace seekpix {

LanguageSelectItem::~LanguageSelectItem() {
    // Covers a row that goes away without Unbind; after Unbind the reference is empty and nothing
    // is destroyed twice.
    if (clickArea_) plat::engine::SceneObject::Destroy(clickArea_.get());
}

void LanguageSelectItem::Bind() {
    if (!view) return;
    iconLoader_ = std::dynamic_pointer_cast<plat::toolkit::GLoader>(view->GetChild(IconLoaderName));
    nameText_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(view->GetChild(NameTextName));
    stateController_ = view->GetController(StateControllerName);
}

void LanguageSelectItem::SetData(const std::shared_ptr<LanguageItemData>& option) {
    data_ = option;
    id_ = option ? option->Id : 0;
    language_ = option ? option->Language : LanguageItemData::UnknownLanguage;
    if (view && option) view->name = LanguageItemData::RowName(language_);
    Refresh();
}

void LanguageSelectItem::OnRefresh() {
    if (!data_) return;
    if (iconLoader_) iconLoader_->SetURL(data_->IconUrl);
    if (nameText_) nameText_->SetText(data_->Name);
}

void LanguageSelectItem::Unbind() {
    if (iconLoader_) iconLoader_->SetURL("");
    if (clickArea_) plat::engine::SceneObject::Destroy(clickArea_.get());
    clickArea_ = {};
}

void LanguageSelectItem::SetSelected(bool selected) {
    if (stateController_) stateController_->SetSelectedIndex(selected ? 1 : 0);
}

// False as well when the row has no state controller.
bool LanguageSelectItem::IsSelected() const { return stateController_ && stateController_->selectedIndex() == 1; }

void LanguageSelectItem::AddClickArea(const std::shared_ptr<plat::toolkit::GObject>& sizedBy) {
    if (!sizedBy || !view) return;
    // The old area goes first, so repeated calls leave one area per row.
    if (clickArea_) plat::engine::SceneObject::Destroy(clickArea_.get());
    clickArea_ = UIClickArea::Add(*sizedBy, ClickAreaName);
}

}  // namespace seekpix
