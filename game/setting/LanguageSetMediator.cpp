/*
 * Runs the settings' language list from filling to teardown. InitData fetches the options before
 * opening, OnShow has LanguageRows fill the list through RenderSetRow, and items_ maps each row
 * index to its widget. A tap goes back through that map to the language, which is stored and then
 * announced. The click handlers capture this mediator, so DisposeView takes them off by their
 * tokens.
 */
#include "game/setting/LanguageSetMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "core/userdata/GameSettings.h"
#include "game/setting/LanguageRows.h"
#include "game/setting/SettingViewPorxy.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

LanguageSetMediator::LanguageSetMediator() : BaseMediator(NAME) {}

void LanguageSetMediator::AddEventListeners() {
    AddEventListener(EventId::Setting_SetLanguageComplete, Callback<>(this, &LanguageSetMediator::OnViewReady));
}

void LanguageSetMediator::InitView() {
    view_ = std::dynamic_pointer_cast<LanguageSetPanelCom>(View());
    if (!view_) return;
    view_->SetOpaque(true);
    if (view_->m_closeButton)
        closeToken_ = view_->m_closeButton->onClick.Add([this](plat::toolkit::EventContext&) { OnCloseClick(); });
}

void LanguageSetMediator::InitData() {
    settingProxy_ = MediatorUtil::Retrieve<SettingViewPorxy>(this, SettingViewPorxy::NAME);
    // Must come before Open(), because OnShow draws nothing while options_ is empty.
    if (settingProxy_) options_ = settingProxy_->GetLanguageList();
    Open();
}

void LanguageSetMediator::OnShow() {
    if (options_.empty() || !view_ || !view_->m_languageList) return;
    // Widgets of an earlier showing are disposed before RenderSetRow puts new ones under the same
    // indices.
    LanguageRows::DisposeAll(items_);
    itemClickToken_ = LanguageRows::Fill(
        *view_->m_languageList, options_.size(),
        [this](int index, const std::shared_ptr<plat::toolkit::GObject>& row) { RenderSetRow(index, row); },
        itemClickToken_, [this] { OnLanguageItemClick(); });
}

void LanguageSetMediator::OnSafeAreaInset() {
    if (view_ && view_->m_insetGraph) view_->m_insetGraph->SetY(SafeAreaTop());
}

// Also the handler of Setting_SetLanguageComplete, so the title is fetched again after a language
// change.
void LanguageSetMediator::OnViewReady() {
    if (view_ && view_->m_titleText) view_->m_titleText->SetText(GameUtil::GetText(TitleTextId));
}

void LanguageSetMediator::OnMaskClick() { EventCenter::Broadcast(EventId::Setting_CloseSettingViewMediator); }

void LanguageSetMediator::DisposeView() {
    if (view_ && view_->m_closeButton && closeToken_) view_->m_closeButton->onClick.Remove(closeToken_);
    // Zero means no handler is attached, so a second DisposeView removes nothing.
    closeToken_ = 0;
    if (view_ && view_->m_languageList && itemClickToken_) view_->m_languageList->onClickItem.Remove(itemClickToken_);
    itemClickToken_ = 0;
    LanguageRows::DisposeAll(items_);
    items_.clear();
}

void LanguageSetMediator::OnCloseClick() { EventCenter::Broadcast(EventId::Setting_CloseLanguageSetMediator); }

void LanguageSetMediator::RenderSetRow(int index, const std::shared_ptr<plat::toolkit::GObject>& row) {
    auto widget = std::make_shared<LanguageSetItem>();
    widget->Init(std::dynamic_pointer_cast<plat::toolkit::GComponent>(row), RowName);
    // An index outside options_ gives a null option; the widget is still stored, with
    // UnknownLanguage.
    const std::shared_ptr<LanguageItemData> option =
        index >= 0 && static_cast<std::size_t>(index) < options_.size() ? options_[static_cast<std::size_t>(index)] : nullptr;
    widget->SetData(option);
    items_[index] = widget;
    // Marks the current language while the rows are drawn: if it is options_[2], drawing row 2
    // selects index 2.
    if (option && option->Language == GameSettings::Language && view_ && view_->m_languageList)
        view_->m_languageList->SetSelectedIndex(index);
}

void LanguageSetMediator::OnLanguageItemClick() {
    // The tap is read from the list's selection, with -1 standing for no list; selected index 2
    // leads to items_[2].
    const int index = view_ && view_->m_languageList ? view_->m_languageList->selectedIndex() : -1;
    if (index < 0) return;
    const auto found = items_.find(index);
    if (found == items_.end() || !found->second) return;
    pickedLanguage_ = found->second->Language();
    pickedId_ = found->second->Id();
    pickedOption_ = found->second->Data();
    // The language is set before the broadcast, so listeners, this panel's own title among them,
    // react after the change.
    GameSettings::SetLanguage(pickedLanguage_);
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
}

void LanguageSetMediator::MoveToTop(const std::shared_ptr<LanguageSetItem>& widget, int index) {
    LanguageRows::MoveToTop(view_ ? view_->m_languageList.get() : nullptr, items_, options_, widget, index, pickedOption_);
}

std::shared_ptr<LanguageItemData> LanguageSetMediator::FindOption(int id) const { return LanguageRows::FindOption(options_, id); }

}  // namespace seekpix
