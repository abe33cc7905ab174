/*
 * Puts a language option on a settings list row and caches its id and language for the tap
 * handler.
 */
#include "game/setting/LanguageSetItem.h"

namespace seekpix {

void LanguageSetItem::Bind() { rowButton_ = std::dynamic_pointer_cast<LanguageSetItemCom>(view); }

void LanguageSetItem::SetData(const std::shared_ptr<LanguageItemData>& option) {
    // A null option gives id 0 and UnknownLanguage, while the view's name and title stay as they
    // were.
    data_ = option;
    id_ = option ? option->Id : 0;
    language_ = option ? option->Language : LanguageItemData::UnknownLanguage;
    if (view && option) view->name = LanguageItemData::RowName(language_);
    Refresh();
}

void LanguageSetItem::OnRefresh() {
    if (rowButton_ && data_) rowButton_->SetTitle(data_->Name);
}

}  // namespace seekpix
