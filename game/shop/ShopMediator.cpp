/*
 * Creates the page's two counters and two goods cards once, in the constructor, then ties them to
 * the panel's parts in InitView and unties them in DisposeView. All four carry the mediator's
 * name, the same key under which OnShow registers the coin fly's start and end, so InitView has to
 * come first: OnShow asks the bound parts for their icon rectangles.
 */
#include "game/shop/ShopMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "game/mainview/GoldFlyManager.h"

namespace seekpix {

ShopMediator::ShopMediator()
    : BaseMediator(NAME),
      goldCounter_(std::make_shared<ResItemView>(UserResourceType::Gold, false, NAME)),
      hintCounter_(std::make_shared<ResItemView>(UserResourceType::Prompt, false, NAME)),
      goldGoods_(std::make_shared<ShopItem>(ShopItemType::ADGolds, NAME)),
      hintGoods_(std::make_shared<ShopItem>(ShopItemType::Heart, NAME)) {}

void ShopMediator::InitData() { proxy_ = MediatorUtil::Retrieve<ShopProxy>(this, ShopProxy::NAME); }

void ShopMediator::InitView() {
    panel_ = plat::toolkit::CastObject<ShopPanelCom>(View(), "shop view");
    // Without a panel nothing below is wired, so the later methods test panel_ again before they
    // touch its parts.
    if (!panel_) return;
    if (panel_->m_goldCounter) goldCounter_->Init(panel_->m_goldCounter, "goldCounter");
    if (panel_->m_hintCounter) hintCounter_->Init(panel_->m_hintCounter, "hintCounter");
    if (panel_->m_goldGoods) goldGoods_->Init(panel_->m_goldGoods, "goldGoods");
    if (panel_->m_hintGoods) hintGoods_->Init(panel_->m_hintGoods, "hintGoods");
    // SetResource refreshes the card at once, so it follows Init, which gives the card its parts.
    goldGoods_->SetResource(UserResourceType::Gold);
    hintGoods_->SetResource(UserResourceType::Prompt);
    if (panel_->m_goldCounter)
        goldLabelToken_ = panel_->m_goldCounter->onClick.Add([this](plat::toolkit::EventContext&) { OnGoldLabelClick(); });
    if (panel_->m_settingButton)
        settingToken_ = panel_->m_settingButton->onClick.Add([this](plat::toolkit::EventContext&) { OnSettingClick(); });
}

void ShopMediator::OnShow() {
    GoldFlyManager::Instance().RegisterRects(NAME, goldGoods_->GetIconRect(), goldCounter_->GetIconRect());
}

void ShopMediator::OnSafeAreaInset() {
    if (panel_ && panel_->m_insetGraph) panel_->m_insetGraph->SetY(SafeAreaTop());
}

void ShopMediator::DisposeView() {
    // The click handlers capture this, so they come off the buttons first. The counters and cards
    // are disposed but kept, and a later InitView can bind the same objects again.
    if (panel_ && panel_->m_goldCounter) panel_->m_goldCounter->onClick.Remove(goldLabelToken_);
    if (panel_ && panel_->m_settingButton) panel_->m_settingButton->onClick.Remove(settingToken_);
    goldLabelToken_ = settingToken_ = 0;
    goldCounter_->Dispose();
    hintCounter_->Dispose();
    goldGoods_->Dispose();
    hintGoods_->Dispose();
}

void ShopMediator::OnSettingClick() { EventCenter::Broadcast(EventId::Setting_BuildSettingViewMediator); }

void ShopMediator::OpenWithType(ShopOpenType type) {
    OpenType = type;
    Open();
}

}  // namespace seekpix
