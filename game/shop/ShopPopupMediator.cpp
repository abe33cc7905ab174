/*
 * Runs one gold counter and one goods card, bound in InitView and placed on the coin fly's path in
 * OnShow under the popup's own name, apart from the shop page's entry. The card's row is fixed to
 * ADGolds in the constructor; only its face changes.
 */
#include "game/shop/ShopPopupMediator.h"

#include "core/events/EventCenter.h"
#include "game/mainview/GoldFlyManager.h"

namespace seekpix {

ShopPopupMediator::ShopPopupMediator()
    : BaseMediator(NAME),
      goldCounter_(std::make_shared<ResItemView>(UserResourceType::Gold, false, NAME)),
      goods_(std::make_shared<ShopItem>(ShopItemType::ADGolds, NAME)) {}

// Only announces the request; the popup is not closed here.
void ShopPopupMediator::OnMaskClick() { EventCenter::Broadcast(EventId::Shop_CloseShopPopupMediator); }

void ShopPopupMediator::InitView() {
    panel_ = plat::toolkit::CastObject<ShopPopupPanelCom>(View(), "shop popup view");
    if (!panel_) return;
    if (panel_->m_goldCounter) goldCounter_->Init(panel_->m_goldCounter, "goldCounter");
    if (panel_->m_goldGoods) goods_->Init(panel_->m_goldGoods, "goldGoods");
}

void ShopPopupMediator::OnShow() {
    GoldFlyManager::Instance().RegisterRects(NAME, goods_->GetIconRect(), goldCounter_->GetIconRect());
    // Resource is read at each show, so a caller sets it before opening.
    goods_->SetResource(Resource);
}

void ShopPopupMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_insetGraph) panel_->m_insetGraph->SetY(SafeAreaTop());
}

void ShopPopupMediator::DisposeView() {
    goldCounter_->Dispose();
    goods_->Dispose();
}

}  // namespace seekpix
