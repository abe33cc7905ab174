#pragma once
// The shop over a level: offered by the HUD's hint button when the player has too little gold, it shows the
// gold counter and the gold-for-a-video card (the card's face follows the resource it was opened for). It
// closes only by a tap on its mask. Opening it registers the coin fly's rectangles under its name.
#include <memory>

#include "game/mainview/ResItemView.h"
#include "game/mainview/UserResourceType.h"
#include "game/shop/ShopItem.h"
#include "ui/bindings/shop/ShopPopupPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class ShopPopupMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ShopPopupMediator";

    ShopPopupMediator();

    bool CloseOnMaskClick() const override { return true; }
    void OnMaskClick() override;
    void InitView() override;
    void OnShow() override;
    void OnSafeAreaInset() override;
    void DisposeView() override;

    UserResourceType Resource = UserResourceType::Gold;

    const std::shared_ptr<ShopPopupPanelCom>& Panel() const { return panel_; }
    const std::shared_ptr<ResItemView>& GoldCounter() const { return goldCounter_; }
    const std::shared_ptr<ShopItem>& Goods() const { return goods_; }

private:
    std::shared_ptr<ShopPopupPanelCom> panel_;
    std::shared_ptr<ResItemView> goldCounter_;
    std::shared_ptr<ShopItem> goods_;
};

}  // namespace seekpix
