/*
 * Looks up the row's parts by name; a missing child, or one of another type, leaves its pointer
 * null.
 */
#include "game/shop/ShopRewardItem.h"

namespace seekpix {

void ShopRewardItem::Bind() {
    if (!view) return;
    state_ = view->GetController(StateName);
    icon_ = std::dynamic_pointer_cast<plat::toolkit::GLoader>(view->GetChild(IconName));
    amount_ = std::dynamic_pointer_cast<plat::toolkit::GTextField>(view->GetChild(AmountName));
    if (state_) state_->SetSelectedIndex(0);
}

}  // namespace seekpix
