/*
 * Finds the reward panel and its list by name, then on each show clears the rows and gives the
 * list a renderer that wraps each row object in a ShopRewardItem. The wrappers stay in items_
 * until OnShow or DisposeView hands them to GameUtil::DisposeViews.
 */
#include "game/shop/ShopRewardMediator.h"

#include "core/events/EventCenter.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

ShopRewardMediator::ShopRewardMediator()
    : BaseMediator(NAME), items_(std::make_shared<std::vector<std::shared_ptr<ShopRewardItem>>>()) {}

void ShopRewardMediator::OnMaskClick() {
    if (!busy_) EventCenter::Broadcast(EventId::Shop_CloseShopRewardsMediator);
}

void ShopRewardMediator::InitView() {
    if (!View()) return;
    View()->SetOpaque(true);
    rewardPanel_ = std::dynamic_pointer_cast<plat::toolkit::GComponent>(View()->GetChild(RewardPanelName));
    // With no reward panel the list stays null, and OnShow then stops before it sets a renderer.
    if (!rewardPanel_) return;
    rewardState_ = rewardPanel_->GetController(RewardStateName);
    rewardList_ = std::dynamic_pointer_cast<plat::toolkit::GList>(rewardPanel_->GetChild(RewardListName));
}

void ShopRewardMediator::OnShow() {
    if (View()) View()->SetOpaque(false);
    GameUtil::DisposeViews(items_, false);
    if (!rewardList_) return;
    rewardList_->RemoveChildrenToPool();
    rewardList_->itemRenderer = [this](int index, const std::shared_ptr<plat::toolkit::GObject>& object) {
        RenderItem(index, object);
    };
}

void ShopRewardMediator::RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& object) {
    auto item = std::make_shared<ShopRewardItem>();
    // The index goes into the wrapper's name: row 2 becomes "reward2".
    item->Init(plat::toolkit::CastObject<plat::toolkit::GComponent>(object, "reward row"), "reward" + std::to_string(index));
    items_->push_back(item);
}

void ShopRewardMediator::DisposeView() { GameUtil::DisposeViews(items_, true); }

}  // namespace seekpix
