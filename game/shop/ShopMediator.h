#pragma once
// The Shop page of the main menu: the gold and hint counters, the gold-for-a-video card and the
// hints-for-gold card, and the settings button. Opening it registers the coin fly's rectangles under its
// name, from the gold card's icon to the gold counter. The main menu hosts the view in its Shop page when it
// is opened in the Main mode.
#include <memory>

#include "game/mainview/ResItemView.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopOpenType.h"
#include "game/shop/ShopProxy.h"
#include "ui/bindings/shop/ShopPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class ShopMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ShopMediator";

    ShopMediator();

    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void OnSafeAreaInset() override;
    void DisposeView() override;

    ShopOpenType OpenType = ShopOpenType::Main;
    // Kept with the class; nothing calls it.
    void OpenWithType(ShopOpenType type);

    const std::shared_ptr<ShopPanelCom>& Panel() const { return panel_; }
    const std::shared_ptr<ResItemView>& GoldCounter() const { return goldCounter_; }
    const std::shared_ptr<ResItemView>& HintCounter() const { return hintCounter_; }
    const std::shared_ptr<ShopItem>& GoldGoods() const { return goldGoods_; }
    const std::shared_ptr<ShopItem>& HintGoods() const { return hintGoods_; }

private:
    void OnGoldLabelClick() {}
    void OnSettingClick();

    std::shared_ptr<ShopProxy> proxy_;
    std::shared_ptr<ShopPanelCom> panel_;
    std::shared_ptr<ResItemView> goldCounter_;
    std::shared_ptr<ResItemView> hintCounter_;
    std::shared_ptr<ShopItem> goldGoods_;
    std::shared_ptr<ShopItem> hintGoods_;

    int goldLabelToken_ = 0;
    int settingToken_ = 0;
};

}  // namespace seekpix
