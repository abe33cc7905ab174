/*
 * Keeps one counter's text in step with MainUserState and can run the number ahead of it for an
 * animation. Plain updates go through ShowAmount, which reads the stored amount, while animated
 * ones go through ShowNumber, which displays a given value and stores nothing. Both share
 * FormatAmount, so the overflow rule is the same for each. OnInit and OnDispose pair the event
 * listeners, Bind and Unbind the view and its click handler.
 */
#include "game/mainview/ResItemView.h"

#include <charconv>
#include <cmath>

#include "core/events/EventCenter.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewType.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GTween.h"

namespace seekpix {

namespace {

// The number a text shows; 0 when it is not one (the overflow text, an empty field).
int ParseShown(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: for "9999+" parsing stops at the plus sign, so the end
    // check fails and the result is 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

ResItemView::ResItemView(UserResourceType resource, bool hasShopShortcut, std::string ownerName)
    : resourceType_(resource), hasShopShortcut_(hasShopShortcut), ownerName_(std::move(ownerName)) {}

void ResItemView::OnInit() {
    EventCenter::AddListener(EventId::MainView_UpdateUserResource, this, &ResItemView::OnUpdateUserResource);
    EventCenter::AddListener(EventId::MainView_UpdateMoneyByAnimation, this, &ResItemView::OnUpdateMoneyByAnimation);
}

void ResItemView::OnDispose() {
    // A count-up under way must not outlive this counter, whatever becomes of the view.
    if (counter_ && counter_->m_title) plat::toolkit::GTween::Kill(counter_->m_title.get());
    EventCenter::RemoveListener(EventId::MainView_UpdateUserResource, this, &ResItemView::OnUpdateUserResource);
    EventCenter::RemoveListener(EventId::MainView_UpdateMoneyByAnimation, this,
                                &ResItemView::OnUpdateMoneyByAnimation);
}

void ResItemView::Bind() {
    counter_ = plat::toolkit::CastObject<ResCounterCom>(view, "resource counter");
    Refresh();
}

void ResItemView::OnRefresh() {
    if (!counter_) return;
    // A refresh can run many times on one view. Clearing first keeps a single click handler, but
    // it also drops handlers added to this counter from elsewhere.
    counter_->onClick.Clear();
    if (counter_->m_icon) {
        const char* icon = GetResourceIcon(static_cast<int>(resourceType_));
        counter_->m_icon->SetURL(icon ? icon : "");
    }
    if (counter_->m_addButton) counter_->m_addButton->SetVisible(hasShopShortcut_);
    if (counter_->m_state) counter_->m_state->SetSelectedIndex(hasShopShortcut_ ? 0 : 1);
    ShowAmount();
    clickToken_ = counter_->onClick.Add([this](plat::toolkit::EventContext&) { OnClick(); });
}

void ResItemView::Unbind() {
    if (counter_ && clickToken_ != 0) counter_->onClick.Remove(clickToken_);
    clickToken_ = 0;
    // With the owner name gone, OnClick no longer matches an owner that may open the shop.
    ownerName_.clear();
}

std::string ResItemView::FormatAmount(int amount) {
    // The limit itself is still shown in full: 9999 gives "9999", 10000 gives "9999+".
    return amount > MaxShownAmount ? OverflowText : std::to_string(amount);
}

void ResItemView::ShowAmount() {
    if (counter_ && counter_->m_title) counter_->m_title->SetText(FormatAmount(MainUserState::GetRes(resourceType_)));
}

void ResItemView::ShowNumber(int value) {
    if (counter_ && counter_->m_title) counter_->m_title->SetText(FormatAmount(value));
}

// The type is ignored because ShowAmount reads this counter's own resource, so an update of
// another resource merely redraws the same amount.
void ResItemView::OnUpdateUserResource(UserResourceType) { ShowAmount(); }

// The stored amount is taken as not yet including the delta. With 120 stored and shown, a delta of
// 30 over 0.5 s counts from 120 to 150; with no duration the text jumps to 150. A refresh at the
// end shows the stored amount again, so the number falls back to 120 if the wallet has not
// received the 30 by then.
void ResItemView::OnUpdateMoneyByAnimation(UserResourceType resource, int delta, float durationSeconds,
                                           bool refreshAtEnd) {
    const int real = MainUserState::GetRes(resourceType_);
    if (resource != resourceType_ || real > MaxShownAmount) return;
    if (!counter_ || !counter_->m_title) return;
    const int shown = ParseShown(counter_->m_title->text());
    if (durationSeconds > 0) {
        // Targeted at the text, so that the count-up ends with the counter's view.
        plat::toolkit::GTween::To(static_cast<float>(shown), static_cast<float>(delta + real), durationSeconds)
            .SetTarget(counter_->m_title)
            .OnUpdate([this](plat::toolkit::GTweener& tween) { ShowNumber(static_cast<int>(std::lround(tween.floatValue()))); })
            .OnComplete([this, refreshAtEnd](plat::toolkit::GTweener&) {
                if (refreshAtEnd) OnRefresh();
            });
        return;
    }
    ShowNumber(shown + delta);
    if (refreshAtEnd) OnRefresh();
}

void ResItemView::OnClick() {
    if (resourceType_ != UserResourceType::Gold || !hasShopShortcut_) return;
    // The names are compared by content, and a gold counter with any other owner ignores the
    // click.
    if (ownerName_ != HomeOwner && ownerName_ != CollectionOwner) return;
    EventCenter::Broadcast<MainViewType>(EventId::MianView_SwitchMainViewType, MainViewType::Shop);
}

plat::engine::Rect ResItemView::GetIconRect() const {
    // Without a bound icon the result is an empty rectangle, so callers should be ready for one.
    if (!counter_ || !counter_->m_icon) return {};
    const auto& icon = *counter_->m_icon;
    const auto corner = icon.LocalToRoot({0, 0});
    return {corner.x, corner.y, icon.width(), icon.height()};
}

}  // namespace seekpix
