/*
 * Runs one goods card that is either bought with gold or earned by watching an ad. The resource
 * set through SetResource picks the card's face and button, while price and amount come from the
 * goods' config row. A purchase is settled at once by two broadcasts. The ad path is split: the
 * click starts the ad, and the outcome arrives later through the listeners that OnInit adds and
 * OnDispose removes.
 */
#include "game/shop/ShopItem.h"

#include "ads/analytics/AttributionManager.h"
#include "core/events/EventCenter.h"
#include "game/mainview/MainUserState.h"
#include "platform/toolkit/Controller.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {
namespace {

// Replaces the first {0} with the number; 3 is the length of that placeholder. With 5, a format of
// "x{0}" would give "x5", and one without a placeholder comes back unchanged.
std::string Format(int value) {
    std::string text = ShopItem::AmountFormat;
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

ShopItem::ShopItem(ShopItemType goods, std::string ownerName)
    : goodsId_(goods), row_(ShopConfig::Instance().Get(static_cast<int>(goods))), ownerName_(std::move(ownerName)) {}

void ShopItem::OnInit() {
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, this, &ShopItem::OnADPlayComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, this, &ShopItem::OnADShowResultFail);
}

void ShopItem::OnDispose() {
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, this, &ShopItem::OnADPlayComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, this, &ShopItem::OnADShowResultFail);
}

void ShopItem::Bind() {
    card_ = plat::toolkit::CastObject<ShopGoodsItemCom>(view, "goods card");
    // Without a card of the expected type no clicks are bound, and Unbind and OnRefresh return
    // early too.
    if (!card_) return;
    // The handlers capture this item, so Unbind must remove them before the item is gone.
    if (card_->m_buyButton)
        buyToken_ = card_->m_buyButton->onClick.Add([this](plat::toolkit::EventContext&) { OnBuyClick(); });
    if (card_->m_adButton)
        watchToken_ = card_->m_adButton->onClick.Add([this](plat::toolkit::EventContext&) { OnWatchAdClick(); });
}

void ShopItem::Unbind() {
    if (!card_) return;
    if (card_->m_buyButton) card_->m_buyButton->onClick.Remove(buyToken_);
    if (card_->m_adButton) card_->m_adButton->onClick.Remove(watchToken_);
    buyToken_ = watchToken_ = 0;
}

void ShopItem::SetResource(UserResourceType resource) {
    resource_ = resource;
    Refresh();
}

// Gold shows the ad face and Prompt the price face; for other resources the face stays as it is,
// but the amount is still written.
void ShopItem::OnRefresh() {
    if (!card_) return;
    if (resource_ == UserResourceType::Gold) {
        if (card_->m_face) card_->m_face->SetSelectedIndex(WatchAdPage);
    } else if (resource_ == UserResourceType::Prompt) {
        if (card_->m_face) card_->m_face->SetSelectedIndex(PricePage);
        if (card_->m_buyButton) card_->m_buyButton->SetTitle(Format(Price()));
    }
    if (card_->m_amountText) card_->m_amountText->SetText(Format(Amount()));
}

void ShopItem::OnBuyClick() {
    // Gold equal to the price is enough: at a price of 100, 100 gold buys and 99 only shows the
    // message.
    if (MainUserState::GetRes(UserResourceType::Gold) < Price()) {
        GameUtil::ShowPrompt(NotEnoughGoldTextId);
        return;
    }
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_ReduceUserResource, UserResourceType::Gold, Price());
    // The grant is hints, whatever the goods.
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, UserResourceType::Prompt, Amount());
}

void ShopItem::OnWatchAdClick() {
    // Ignores further clicks while an ad is pending. The flag clears when a RewardGold ad
    // completes with this card's amount or when one fails.
    if (busy_) return;
    busy_ = true;
    AttributionManager::Instance().SendClaimRewardedAd(static_cast<int>(ADPlacement::RewardGold));
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, ADPlacement::RewardGold, Amount());
}

void ShopItem::OnADPlayComplete(ADPlacement placement, int value) {
    // Matched by amount: every card of that amount answers.
    if (placement != ADPlacement::RewardGold || value != Amount()) return;
    busy_ = false;
    // The reward goes out as a gold animation event that carries the owner's name; this method
    // does not change the gold count itself.
    EventCenter::Broadcast<std::string, UserResourceType, int>(EventId::GoldAnim_PlayGoldAnima, ownerName_,
                                                              UserResourceType::Gold, value);
}

// A failure carries no amount, so any RewardGold failure frees this card.
void ShopItem::OnADShowResultFail(int placement) {
    if (placement == static_cast<int>(ADPlacement::RewardGold)) busy_ = false;
}

// The icon's top left corner is converted to root coordinates, while width and height are the
// icon's own. Without a card or icon the result is a default Rect.
plat::engine::Rect ShopItem::GetIconRect() const {
    if (!card_ || !card_->m_goodsIcon) return {};
    const auto& icon = *card_->m_goodsIcon;
    const auto corner = icon.LocalToRoot({0, 0});
    return {corner.x, corner.y, icon.width(), icon.height()};
}

}  // namespace seekpix
