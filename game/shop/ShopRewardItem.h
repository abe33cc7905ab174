#pragma once
// One row of the list of rewards: its state controller, icon loader and amount text, found by name. No row
// is ever rendered (nothing sets the list's item count); refreshing it shows nothing new.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class ShopRewardItem : public BaseViewCom {
public:
    static constexpr const char* StateName = "state";
    static constexpr const char* IconName = "icon";
    static constexpr const char* AmountName = "amount";

    // Kept with the class; nothing calls it, and it does nothing.
    void SetReward(int /*resourceId*/, int /*amount*/) {}

    const std::shared_ptr<plat::toolkit::Controller>& State() const { return state_; }
    const std::shared_ptr<plat::toolkit::GLoader>& Icon() const { return icon_; }
    const std::shared_ptr<plat::toolkit::GTextField>& AmountText() const { return amount_; }

protected:
    void Bind() override;

private:
    std::shared_ptr<plat::toolkit::Controller> state_;
    std::shared_ptr<plat::toolkit::GLoader> icon_;
    std::shared_ptr<plat::toolkit::GTextField> amount_;
};

}  // namespace seekpix
