/*
 * Shows a language's flag by pointing the loader at an address built from the id: SetId stores the
 * id and refreshes, and OnRefresh builds the address, which ends in flag_3 for id 3.
 */
#include "game/setting/LanguageIconItem.h"

#include "game/setting/LanguageItemData.h"

namespace seekpix {

std::string LanguageIconItem::IconUrlOf(int id) {
    return std::string(LanguageItemData::IconUrlPrefix) + "flag_" + std::to_string(id);
}

void LanguageIconItem::Bind() {
    if (!view) return;
    loader_ = std::dynamic_pointer_cast<plat::toolkit::GLoader>(view->GetChild(IconLoaderName));
}

void LanguageIconItem::SetId(int id) {
    id_ = id;
    Refresh();
}

void LanguageIconItem::OnRefresh() {
    if (loader_) loader_->SetURL(IconUrlOf(id_));
}

void LanguageIconItem::Unbind() {
    if (loader_) loader_->SetURL("");
}

}  // namespace seekpix
