#pragma once
// A list of rewards over the shop. Nothing opens it, and nothing sets its list's item count, so it would show
// an empty list; a tap on its mask closes it.
#include <memory>
#include <vector>

#include "game/shop/ShopRewardItem.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GList.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class ShopRewardMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ShopRewardMediator";
    static constexpr const char* RewardPanelName = "RewardPanel";
    static constexpr const char* RewardStateName = "RewardState";
    static constexpr const char* RewardListName = "RewardList";

    ShopRewardMediator();

    bool CloseOnMaskClick() const override { return true; }
    void OnMaskClick() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    void RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& object);
    // Kept with the class; nothing calls it.
    void OpenOnly() { Open(); }

    const std::shared_ptr<plat::toolkit::GComponent>& RewardPanel() const { return rewardPanel_; }
    const std::shared_ptr<plat::toolkit::Controller>& RewardState() const { return rewardState_; }
    const std::shared_ptr<plat::toolkit::GList>& RewardList() const { return rewardList_; }
    const std::shared_ptr<std::vector<std::shared_ptr<ShopRewardItem>>>& Items() const { return items_; }

private:
    std::shared_ptr<plat::toolkit::GComponent> rewardPanel_;
    std::shared_ptr<plat::toolkit::Controller> rewardState_;
    std::shared_ptr<plat::toolkit::GList> rewardList_;
    // Never set: the mask always closes the list.
    bool busy_ = false;
    std::shared_ptr<std::vector<std::shared_ptr<ShopRewardItem>>> items_;
};

}  // namespace seekpix
