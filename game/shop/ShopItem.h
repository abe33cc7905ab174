#pragma once
// One goods card of the shop: gold for a rewarded video (its watch-ad face) or hints for gold (its price
// face), with the amount and price of its row of the shop goods table. A card asks for one video at a time:
// it stays busy from its request until the video's completion or failure, and a completion whose amount is
// its own sends the gold on its coin fly, keyed by the owning screen's name; the click layer credits it when
// the coins land.
#include <memory>
#include <string>

#include "ads/ADPlacement.h"
#include "config/tables/ShopConfig.h"
#include "game/mainview/UserResourceType.h"
#include "game/shop/ShopItemType.h"
#include "platform/engine/Rect.h"
#include "ui/bindings/shop/ShopGoodsItemCom.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class ShopItem : public BaseViewCom {
public:
    // The amount and the price show through this one format.
    static constexpr const char* AmountFormat = "{0}";
    static constexpr int NotEnoughGoldTextId = 1040017;
    // The card's faces, the pages of its controller.
    static constexpr int WatchAdPage = 0;
    static constexpr int PricePage = 1;

    ShopItem(ShopItemType goods, std::string ownerName);

    // Stores the face (Gold: watch-ad, Prompt: price) and refreshes.
    void SetResource(UserResourceType resource);
    // The goods icon's top-left corner in UI-root coordinates, with its size: where the coins start.
    plat::engine::Rect GetIconRect() const;

    const std::shared_ptr<ShopGoodsItemCom>& Card() const { return card_; }
    UserResourceType Resource() const { return resource_; }
    bool Busy() const { return busy_; }
    ShopItemType GoodsId() const { return goodsId_; }
    const std::shared_ptr<ShopConfigData>& Row() const { return row_; }
    const std::string& OwnerName() const { return ownerName_; }

    void OnBuyClick();
    void OnWatchAdClick();
    void OnADPlayComplete(ADPlacement placement, int value);
    void OnADShowResultFail(int placement);

protected:
    void OnInit() override;
    void OnDispose() override;
    void Bind() override;
    void OnRefresh() override;
    void Unbind() override;

private:
    int Amount() const { return row_ ? row_->Amount : 0; }
    int Price() const { return row_ ? row_->Price : 0; }

    std::shared_ptr<ShopGoodsItemCom> card_;
    UserResourceType resource_ = UserResourceType::None;
    bool busy_ = false;
    ShopItemType goodsId_;
    std::shared_ptr<ShopConfigData> row_;
    std::string ownerName_;

    int buyToken_ = 0;
    int watchToken_ = 0;
};

}  // namespace seekpix
