#include "game/game/LevelItemView.h"

#include "platform/toolkit/GTween.h"
#include "ui/helpers/UIHelper.h"

namespace seekpix {

void LevelItemView::Bind() { icon_ = std::dynamic_pointer_cast<LevelItemIconCom>(view); }

void LevelItemView::OnRefresh() {
    isFound_ = false;
    Show();
}

void LevelItemView::SetItem(std::shared_ptr<LevelItem> item) {
    item_ = std::move(item);
    itemId_ = item_ ? item_->Id : 0;
    Refresh();
}

void LevelItemView::Show() {
    if (!icon_) return;
    if (icon_->m_icon && item_) UIHelper::SetSprite(icon_->m_icon.get(), item_->GetIconSprite());
    if (icon_->m_check) icon_->m_check->SetVisible(isFound_);
}

void LevelItemView::SetFound(bool found) {
    isFound_ = found;
    if (icon_ && icon_->m_check) icon_->m_check->SetVisible(found);
}

void LevelItemView::Slide(std::function<void()> callback) {
    if (!item_ || !item_->MovePending || !icon_) return;
    std::shared_ptr<LevelItem> item = item_;
    // A slide still under way gives way to the new one (found quickly after another find). Only this view's
    // own slide is stopped: asking the tween engine for every tween of the icon costs a pass over all of its
    // slots, five times per find.
    if (const auto running = slide_.lock(); running && running->active()) running->Kill();
    auto& tween = icon_->TweenMove({static_cast<float>(item->Slot) * SlotWidth, 0}, SlideSeconds)
                      .OnComplete([item, callback = std::move(callback)](plat::toolkit::GTweener&) {
                          if (callback) callback();
                          item->MovePending = false;
                      });
    slide_ = tween.weak_from_this();
}

}  // namespace seekpix
