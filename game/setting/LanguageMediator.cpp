/*
 * Drives the language picker from its option list to its confirmation. InitData takes the options
 * from the settings proxy, OnShow fills the list, and a pick stores and applies a language and
 * swaps two rows. The button and the timer both end in ConfirmLanguage, which broadcasts the
 * close. DisposeView undoes the listeners, row widgets, ad panel and timer. Rows are swapped on
 * screen only; options_ keeps its order.
 */
#include "game/setting/LanguageMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "core/timers/TimerUtil.h"
#include "core/userdata/GameSettings.h"
#include "game/setting/LanguageRows.h"
#include "game/setting/SettingViewPorxy.h"

namespace seekpix {

LanguageMediator::LanguageMediator()
    : BaseMediator(NAME), nativePanel_(std::make_shared<NativeADPanel>(ADPlacement::NativeAD_Language, false)) {}

void LanguageMediator::OnSafeAreaInset() {
    if (insetGraph_) insetGraph_->SetY(SafeAreaTop());
}

void LanguageMediator::InitData() {
    settingProxy_ = MediatorUtil::Retrieve<SettingViewPorxy>(this, SettingViewPorxy::NAME);
    if (settingProxy_) options_ = settingProxy_->GetLanguageList();
    // The options are fetched first, since FillList leaves the list untouched when they are empty.
    Open();
}

void LanguageMediator::InitView() {
    const auto& root = View();
    if (!root) return;
    adArea_ = std::dynamic_pointer_cast<plat::toolkit::GComponent>(root->GetChild(AdAreaName));
    insetGraph_ = std::dynamic_pointer_cast<plat::toolkit::GGraph>(root->GetChild(InsetGraphName));
    confirmButton_ = std::dynamic_pointer_cast<plat::toolkit::GButton>(root->GetChild(ConfirmButtonName));
    languageList_ = std::dynamic_pointer_cast<plat::toolkit::GList>(root->GetChild(LanguageListName));

    if (confirmButton_) confirmButton_->SetVisible(false);
    if (languageList_) languageList_->ClearSelection();
    root->SetOpaque(true);
    if (adArea_ && nativePanel_) {
        adArea_->SetVisible(true);
        nativePanel_->Init(adArea_, AdAreaName);
    }
    // The token is kept so that DisposeView can remove this listener, which captures the mediator.
    if (confirmButton_)
        confirmToken_ = confirmButton_->onClick.Add([this](plat::toolkit::EventContext&) { ConfirmLanguage(); });
}

void LanguageMediator::OnShow() { FillList(); }

void LanguageMediator::DisposeView() {
    autoConfirmStarted_ = false;
    if (confirmButton_ && confirmToken_) confirmButton_->onClick.Remove(confirmToken_);
    confirmToken_ = 0;
    if (languageList_ && itemClickToken_) languageList_->onClickItem.Remove(itemClickToken_);
    itemClickToken_ = 0;
    LanguageRows::DisposeAll(items_);
    items_.clear();
    if (nativePanel_) nativePanel_->Dispose();
    nativePanel_.reset();
    CancelAutoConfirm();
}

void LanguageMediator::OnMaskClick() { EventCenter::Broadcast(EventId::Setting_CloseSettingViewMediator); }

void LanguageMediator::FillList() {
    if (options_.empty() || !languageList_) return;
    LanguageRows::DisposeAll(items_);
    itemClickToken_ = LanguageRows::Fill(
        *languageList_, options_.size(),
        [this](int index, const std::shared_ptr<plat::toolkit::GObject>& row) { RenderRow(index, row); }, itemClickToken_,
        [this] { OnLanguageItemClick(); });
}

// Widgets are keyed by list index; an index outside options_ still gets a widget, but without
// data.
void LanguageMediator::RenderRow(int index, const std::shared_ptr<plat::toolkit::GObject>& row) {
    auto widget = std::make_shared<LanguageSelectItem>();
    widget->Init(std::dynamic_pointer_cast<plat::toolkit::GComponent>(row), RowName);
    if (index >= 0 && static_cast<std::size_t>(index) < options_.size()) widget->SetData(options_[static_cast<std::size_t>(index)]);
    items_[index] = widget;
}

void LanguageMediator::OnLanguageItemClick() {
    const int index = languageList_ ? languageList_->selectedIndex() : -1;
    if (index < 0) return;
    StartAutoConfirm();
    const auto found = items_.find(index);
    const std::shared_ptr<LanguageSelectItem> widget = found != items_.end() ? found->second : nullptr;
    // The pick is read from the widget before MoveToTop gives that widget another language.
    // Example: English (10) is in row 0 and French (14) in row 3; clicking row 3 sets language 14,
    // then row 3 shows English and row 0 shows French, selected.
    if (widget) {
        pickedLanguage_ = widget->Language();
        pickedId_ = widget->Id();
        pickedOption_ = widget->Data();
        GameSettings::SetLanguage(pickedLanguage_);
    }
    if (confirmButton_ && !confirmButton_->visible()) confirmButton_->SetVisible(true);
    MoveToTop(widget, index);
}

void LanguageMediator::StartAutoConfirm() {
    // The flag guards this, not the timer id, so later picks do not extend the countdown: picks at
    // 0 s and 4 s still confirm at 5 s. Only DisposeView clears it.
    if (autoConfirmStarted_) return;
    autoConfirmStarted_ = true;
    autoConfirmTimerId_ = TimerUtil::AddTimer([this] { OnAutoConfirm(); }, AutoConfirmSeconds, TimerUnit::Second, 1);
}

void LanguageMediator::CancelAutoConfirm() {
    if (autoConfirmTimerId_ != 0) TimerUtil::RemoveTimer(autoConfirmTimerId_);
    // Zero means no timer, so a second cancel does nothing.
    autoConfirmTimerId_ = 0;
}

void LanguageMediator::ConfirmLanguage() {
    // Closing the picker removes it from the framework: it must outlive its own handler.
    const auto keep = Self();
    // The timer goes before the broadcasts, so it cannot confirm a second time once the picker
    // closes.
    CancelAutoConfirm();
    // The language is set before the events below, so their listeners find it already applied.
    GameSettings::SetLanguage(pickedLanguage_);
    EventCenter::Broadcast(EventId::Setting_CloseLanguageViewMediator);
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    EventCenter::Broadcast(EventId::Story_BuildConversationMediator);
}

void LanguageMediator::OnAutoConfirm() {
    // ConfirmLanguage's own hold ends when it returns, and the cancel after it still uses members.
    const auto keep = Self();
    ConfirmLanguage();
    CancelAutoConfirm();
}

void LanguageMediator::MoveToTop(const std::shared_ptr<LanguageSelectItem>& widget, int index) {
    // Without a list the rows still exchange languages; only the scroll and the selection are left
    // out. A click on row 0 moves nothing.
    LanguageRows::MoveToTop(languageList_.get(), items_, options_, widget, index, pickedOption_);
}

std::shared_ptr<LanguageItemData> LanguageMediator::FindOption(int id) const { return LanguageRows::FindOption(options_, id); }

}  // namespace seekpix
