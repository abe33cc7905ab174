/*
 * Fills the gallery list from the game rules' pictures and turns a click on a cell into a request
 * for that picture's preview. InitData fetches the list, InitView casts the panel and binds the
 * buttons, and OnShow rebuilds the cells. Clicks are matched to pictures by position: itemViews_
 * holds one view per rendered cell, so its order has to follow the list's order.
 */
#include "game/collection/CollectionMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "game/game/GameProxy.h"
#include "game/mainview/UserResourceType.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

CollectionMediator::CollectionMediator()
    : BaseMediator(NAME),
      goldCounter_(std::make_shared<ResItemView>(UserResourceType::Gold, true, NAME)),
      hintCounter_(std::make_shared<ResItemView>(UserResourceType::Prompt, false, NAME)),
      itemViews_(std::make_shared<std::vector<std::shared_ptr<CollectionItemView>>>()) {}

void CollectionMediator::InitData() {
    // The facade opens the view.
    gameProxy_ = MediatorUtil::Retrieve<GameProxy>(this, GameProxy::NAME);
    // Points into the proxy, which gameProxy_ keeps alive. Without a proxy it is null, and the
    // list shows no cells.
    pictures_ = gameProxy_ ? &gameProxy_->Collection : nullptr;
}

void CollectionMediator::InitView() {
    panel_ = plat::toolkit::CastObject<CollectionPanelCom>(View(), "collection view");
    // A view of another type leaves panel_ null; BindButtons uses it unchecked, so it must not be
    // reached then.
    if (!panel_) return;
    if (panel_->m_goldCounter) goldCounter_->Init(panel_->m_goldCounter, "goldCounter");
    if (panel_->m_hintCounter) hintCounter_->Init(panel_->m_hintCounter, "hintCounter");
    BindButtons();
}

void CollectionMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_topBar) panel_->m_topBar->SetY(SafeAreaTop());
}

void CollectionMediator::OnShow() { RefreshList(); }

void CollectionMediator::DisposeView() {
    UnbindButtons();
    goldCounter_->Dispose();
    hintCounter_->Dispose();
}

void CollectionMediator::BindButtons() {
    if (panel_->m_goldCounter)
        goldLabelToken_ = panel_->m_goldCounter->onClick.Add([this](plat::toolkit::EventContext&) { OnGoldLabelClick(); });
    if (panel_->m_settingButton)
        settingToken_ = panel_->m_settingButton->onClick.Add([this](plat::toolkit::EventContext&) { OnSettingClick(); });
}

void CollectionMediator::UnbindButtons() {
    if (!panel_) return;
    if (panel_->m_goldCounter) panel_->m_goldCounter->onClick.Remove(goldLabelToken_);
    if (panel_->m_settingButton) panel_->m_settingButton->onClick.Remove(settingToken_);
    // This listener is added in RefreshList rather than BindButtons, but it is taken off here with
    // the others.
    if (panel_->m_gallery) panel_->m_gallery->onClickItem.Remove(itemClickToken_);
    goldLabelToken_ = settingToken_ = itemClickToken_ = 0;
}

void CollectionMediator::OnSettingClick() { EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator); }

void CollectionMediator::RefreshList() {
    if (!panel_ || !panel_->m_gallery) return;
    auto& list = *panel_->m_gallery;
    list.RemoveChildrenToPool();
    GameUtil::DisposeViews(itemViews_, false);
    // Set before the item count, so that the cells made for that count go through RenderItem.
    list.itemRenderer = [this](int index, const std::shared_ptr<plat::toolkit::GObject>& cell) { RenderItem(index, cell); };
    list.SetNumItems(pictures_ ? static_cast<int>(pictures_->size()) : 0);
    // The list keeps every click listener added to it: the one of an earlier open goes first, or a click
    // would open the preview once per open.
    list.onClickItem.Remove(itemClickToken_);
    itemClickToken_ = list.onClickItem.Add([this](plat::toolkit::EventContext&) { OnListItemClick(); });
}

void CollectionMediator::RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& cell) {
    auto view = std::make_shared<CollectionItemView>();
    view->Init(plat::toolkit::CastObject<plat::toolkit::GComponent>(cell, "collection cell"), "picture" + std::to_string(index));
    if (pictures_ && index >= 0 && index < static_cast<int>(pictures_->size())) {
        // An index past the pictures leaves the view without a picture. The view is still appended
        // below, so that later cells keep their positions.
        view->Picture = (*pictures_)[static_cast<std::size_t>(index)];
        view->Refresh();
    }
    itemViews_->push_back(view);
}

void CollectionMediator::OnListItemClick() {
    if (!panel_ || !panel_->m_gallery) return;
    const int index = panel_->m_gallery->selectedIndex();
    // With three views, indices 0 to 2 pass; -1 for no selection or 3 is ignored.
    if (index < 0 || index >= static_cast<int>(itemViews_->size())) return;
    // ThemesFacade answers this event by opening the preview with the picture.
    EventCenter::Broadcast<std::shared_ptr<Beauty>>(EventId::Collection_BuildDownloadMediator,
                                                    (*itemViews_)[static_cast<std::size_t>(index)]->Picture);
}

}  // namespace seekpix
