// The shop: the Shop page's cards with their amounts and price from the goods table, buying hints with too
// little gold and with exactly enough, one video request per card until its outcome, the gold's coin fly
// keyed by the screen, the popup's faces and its mask, and the saved record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ADPlacement.h"
#include "config/tables/ShopConfig.h"
#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/mainview/GoldFlyManager.h"
#include "game/mainview/MainBannerMenuMediator.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewProxy.h"
#include "game/shop/ShopFacade.h"
#include "game/shop/ShopMediator.h"
#include "game/shop/ShopPopupMediator.h"
#include "game/shop/ShopRewardMediator.h"
#include "game/shop/UserShopData.h"
#include "game/shop/UserShopDataStore.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/Controller.h"
#include "ui/UIMaskManager.h"

using namespace seekpix;

namespace {

// Runs the shop module with a real wallet proxy and records what it asks of other modules: videos,
// coin flies, toasts and the settings screen. The tests broadcast the outcome of a video
// themselves, so they decide whether it completes or fails and with which amount.
class ShopTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        MainUserState::RestoreClassDefaults();
        MainUserState::InitDefaults();
        wallet_ = std::make_shared<MainViewProxy>();
        // The wallet proxy is registered before the shop module and removed after it, so it is
        // there for as long as the shop runs.
        facade().RegisterProxy(wallet_);
        shop_ = std::make_shared<ShopFacade>();
        // Called directly, without the module registry, so TearDown has to call OnRemoveModule
        // itself.
        shop_->OnRegisterModule();
        EventCenter::AddListener(EventId::Ad_StartToWatchADs, this, &ShopTest::OnWatch);
        EventCenter::AddListener(EventId::GoldAnim_PlayGoldAnima, this, &ShopTest::OnCoins);
        EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &ShopTest::OnToast);
        EventCenter::AddListener(EventId::Setting_BuildSettingViewMediator, this, &ShopTest::OnSettings);
    }
    void TearDown() override {
        EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, this, &ShopTest::OnWatch);
        EventCenter::RemoveListener(EventId::GoldAnim_PlayGoldAnima, this, &ShopTest::OnCoins);
        EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &ShopTest::OnToast);
        EventCenter::RemoveListener(EventId::Setting_BuildSettingViewMediator, this, &ShopTest::OnSettings);
        // The close events go out while the shop module is still registered to answer them. All
        // three are sent because a test may end with any of the screens open.
        EventCenter::Broadcast(EventId::Shop_CloseShopMediator);
        EventCenter::Broadcast(EventId::Shop_CloseShopPopupMediator);
        EventCenter::Broadcast(EventId::Shop_CloseShopRewardsMediator);
        shop_->OnRemoveModule();
        facade().RemoveProxy(MainViewProxy::NAME);
        MainUserState::RestoreClassDefaults();
        UserShopDataStore::Reset();
        ScreenFixture::TearDown();
    }
    static plat::mvc::Facade& facade() { return plat::mvc::Facade::GetInstance(); }
    template <class T>
    static std::shared_ptr<T> Retrieve(const char* name) {
        return std::dynamic_pointer_cast<T>(facade().RetrieveMediator(name));
    }
    std::shared_ptr<ShopMediator> OpenShop() {
        EventCenter::Broadcast<ShopOpenType>(EventId::Shop_BuildShopMediator, ShopOpenType::Main);
        return Retrieve<ShopMediator>(ShopMediator::NAME);
    }
    std::shared_ptr<ShopPopupMediator> OpenPopup(UserResourceType resource) {
        EventCenter::Broadcast<UserResourceType>(EventId::Shop_BuildShopPopupMediator, resource);
        return Retrieve<ShopPopupMediator>(ShopPopupMediator::NAME);
    }
    static void TapObject(const std::shared_ptr<plat::toolkit::GObject>& object) {
        // On null this leaves only the helper; the calling test records the failure and goes on
        // with its next line.
        ASSERT_TRUE(object);
        const auto centre = object->LocalToRoot({object->width() / 2, object->height() / 2});
        Tap(centre.x, centre.y);
    }
    static void SetGold(int gold) {
        // Empties the gold first, so the result does not depend on what was there: with 150 held
        // and 44 wanted it goes 150, 0, 44.
        MainUserState::SubRes(UserResourceType::Gold, MainUserState::GetRes(UserResourceType::Gold));
        MainUserState::AddRes(UserResourceType::Gold, gold);
    }
    static int Res(UserResourceType type) { return MainUserState::GetRes(type); }
    // Returns the recorded events and leaves the list empty, so each check sees only what happened
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;

private:
    // Placement number first, then the amount asked for, so one comparison covers both.
    void OnWatch(ADPlacement p, int v) { events.push_back("watch " + std::to_string(static_cast<int>(p)) + " " + std::to_string(v)); }
    void OnCoins(std::string key, UserResourceType type, int amount) {
        events.push_back("coins " + key + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
    }
    void OnToast(int text) { events.push_back("toast " + std::to_string(text)); }
    void OnSettings() { events.push_back("settings"); }

    std::shared_ptr<MainViewProxy> wallet_;
    std::shared_ptr<ShopFacade> shop_;
};

TEST_F(ShopTest, TheShopPageShowsTheTablesAmountsAndPriceAndIsHostedInTheShopPage) {
    // Rows of the test's own, so that what shows can only come from the table.
    auto gold = std::make_shared<ShopConfigData>(*ShopConfig::Instance().Get(6010001));
    // Changes a copy of the shipped row. The shop sees it only after Put replaces the entry under
    // the same id.
    gold->Amount = 25;
    ShopConfig::Instance().Rows.Put(6010001, gold);
    auto hints = std::make_shared<ShopConfigData>(*ShopConfig::Instance().Get(6010002));
    hints->Amount = 4;
    hints->Price = 45;
    ShopConfig::Instance().Rows.Put(6010002, hints);

    auto menu = std::make_shared<MainBannerMenuMediator>();
    // Registered after the changed rows are in the table, so the cards are filled from them.
    facade().RegisterMediator(menu);
    // The tab opens the shop here, with no build event from the test, which is what makes its
    // place inside the menu worth checking.
    TapObject(menu->Panel()->m_shopTab);
    const auto shop = Retrieve<ShopMediator>(ShopMediator::NAME);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->View()->parent(), menu->Pages().at(MainBannerMenuMediator::ShopPageKey).get());
    const auto& goldCard = *shop->GoldGoods()->Card();
    const auto& hintCard = *shop->HintGoods()->Card();
    // The two cards use different pages of one component: gold is paid with a video and shows 25,
    // hints have a price and show 4 for 45.
    EXPECT_EQ(goldCard.m_face->selectedIndex(), ShopItem::WatchAdPage);
    EXPECT_EQ(goldCard.m_amountText->text(), "25");
    EXPECT_EQ(hintCard.m_face->selectedIndex(), ShopItem::PricePage);
    EXPECT_EQ(hintCard.m_amountText->text(), "4");
    EXPECT_EQ(hintCard.m_buyButton->m_title->m_title->text(), "45");
    // The rectangles are stored under the mediator's name, the same key that the coin event
    // carries.
    EXPECT_TRUE(GoldFlyManager::Instance().HasRects(ShopMediator::NAME));

    TapObject(shop->Panel()->m_settingButton);
    TapObject(shop->Panel()->m_goldCounter);
    EXPECT_EQ(Take(), std::vector<std::string>{"settings"}) << "the shop's own gold counter opens nothing";
    // The menu was registered by this test alone and TearDown closes only the shop's screens, so
    // it is removed here.
    facade().RemoveMediator(MainBannerMenuMediator::NAME);
}

TEST_F(ShopTest, HintsAreBoughtWithEnoughGoldOnlyAndExactlyEnoughLeavesNone) {
    const auto shop = OpenShop();
    const auto& buy = shop->HintGoods()->Card()->m_buyButton;
    // Price and amount are read from the table, so the test holds when the shipped numbers change.
    const int price = ShopConfig::Instance().Get(6010002)->Price;
    const int amount = ShopConfig::Instance().Get(6010002)->Amount;
    const int hints = Res(UserResourceType::Prompt);
    // One gold short: at a price of 45 the player has 44, gets the toast, and neither gold nor
    // hints change.
    SetGold(price - 1);
    TapObject(buy);
    EXPECT_EQ(Take(), std::vector<std::string>{"toast 1040017"});
    EXPECT_EQ(Res(UserResourceType::Gold), price - 1);
    EXPECT_EQ(Res(UserResourceType::Prompt), hints);

    SetGold(price);
    TapObject(buy);
    // No toast this time: an exact amount is enough, so the comparison must let equality through,
    // and 45 - 45 leaves 0.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Res(UserResourceType::Gold), 0);
    EXPECT_EQ(Res(UserResourceType::Prompt), hints + amount);
    // The counter on the page must have been redrawn by the purchase, not just the wallet changed.
    EXPECT_EQ(shop->HintCounter()->Counter()->m_title->text(), std::to_string(hints + amount));
}

TEST_F(ShopTest, ACardAsksForOneVideoUntilItsOutcomeAndSendsTheGoldOnItsCoinFly) {
    const auto shop = OpenShop();
    const auto card = shop->GoldGoods();
    const int amount = card->Row()->Amount;
    const auto& watch = card->Card()->m_adButton;
    TapObject(watch);
    TapObject(watch);
    // Two taps, one request: the card is busy from the first tap until its outcome arrives.
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440003 " + std::to_string(amount)}) << "the second tap sends nothing";
    EXPECT_TRUE(card->Busy());

    // Another placement or another amount is not this card's video.
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, amount);
    // Right placement but wrong amount. A completion has to match in both before the card accepts
    // it.
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::RewardGold, amount + 1);
    // A failure carries the placement alone, so that is all the card can match here.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::SaveBeauty));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(card->Busy());

    // A failure frees the card; a completion of its amount flies the gold from the shop page.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::RewardGold));
    EXPECT_FALSE(card->Busy());
    TapObject(watch);
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::RewardGold, amount);
    // The new request shows that the failure had freed the card. The coin event then names the
    // screen the coins fly from, the number of the resource type and the amount.
    EXPECT_EQ(Take(), (std::vector<std::string>{"watch 440003 " + std::to_string(amount),
                                                "coins ShopMediator 4010001 " + std::to_string(amount)}));
    EXPECT_FALSE(card->Busy());
    // The card only starts the coin fly. Adding the gold here as well would pay the reward twice
    // once the coins land.
    EXPECT_EQ(Res(UserResourceType::Gold), 0) << "the click layer credits the gold when the coins land";
}

TEST_F(ShopTest, ThePopupShowsTheFaceItWasOpenedForAndClosesByATapOnItsMask) {
    auto popup = OpenPopup(UserResourceType::Gold);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Goods()->GoodsId(), ShopItemType::ADGolds);
    EXPECT_EQ(popup->Goods()->Card()->m_face->selectedIndex(), ShopItem::WatchAdPage);
    EXPECT_TRUE(GoldFlyManager::Instance().HasRects(ShopPopupMediator::NAME));
    // The mask is kept for a second look after the popup is gone, when it must be hidden.
    const auto& mask = UIMaskManager::Instance().GetMask();
    ASSERT_TRUE(mask && mask->visible());

    // The card takes its own taps; a tap beside it reaches the mask through the stage.
    TapObject(popup->Goods()->Card()->m_adButton);
    // The tap on the card asks for its video and does not fall through to the mask, so the popup
    // stays open.
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440003 " + std::to_string(popup->Goods()->Row()->Amount)});
    EXPECT_TRUE(Retrieve<ShopPopupMediator>(ShopPopupMediator::NAME));
    Tap(540, 1700);
    EXPECT_FALSE(Retrieve<ShopPopupMediator>(ShopPopupMediator::NAME));
    EXPECT_FALSE(mask->visible());

    popup = OpenPopup(UserResourceType::Prompt);
    EXPECT_EQ(popup->Goods()->GoodsId(), ShopItemType::ADGolds);
    // The page tells the two openings apart; the goods id is the same for both.
    EXPECT_EQ(popup->Goods()->Card()->m_face->selectedIndex(), ShopItem::PricePage);
    Tap(540, 200);
    EXPECT_FALSE(Retrieve<ShopPopupMediator>(ShopPopupMediator::NAME));
}

TEST_F(ShopTest, TheListOfRewardsRendersNoRowAndItsMaskClosesIt) {
    EventCenter::Broadcast(EventId::Shop_BuildShopRewardsMediator);
    const auto rewards = Retrieve<ShopRewardMediator>(ShopRewardMediator::NAME);
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(rewards->RewardList());
    EXPECT_TRUE(rewards->RewardState());
    // The screen opens with its reward state set and still has no rows, so an empty list must not
    // keep it from being built or closed.
    EXPECT_EQ(rewards->RewardList()->numItems(), 0);
    EXPECT_TRUE(rewards->Items()->empty());
    Tap(540, 100);
    EXPECT_FALSE(Retrieve<ShopRewardMediator>(ShopRewardMediator::NAME));
}

TEST(UserShopDataTest, TheRecordIsSavedAndRestoredWithItsList) {
    // This test has no fixture, so it clears the static store itself, before and after.
    UserShopDataStore::Reset();
    UserShopData::Instance() = std::make_shared<UserShopData>();
    UserShopData::Instance()->Ids = {6010001};
    // Apply carries the ids from the record into the store, and Collect below brings them back the
    // other way.
    UserShopData::Instance()->Apply();
    EXPECT_TRUE(UserShopDataStore::Contains(6010001));
    UserShopDataStore::AddId(6010002);
    // Adding an id that is already there changes nothing, so the collected list holds 6010002
    // once.
    UserShopDataStore::AddId(6010002);
    UserShopData::Instance()->Collect();
    EXPECT_EQ(UserShopData::Instance()->Ids, (std::vector<std::int32_t>{6010001, 6010002}));
    // The exact text is the saved format. Renaming the field would change it, and records saved
    // under the old name would no longer match.
    EXPECT_EQ(plat::engine::JsonUtility::ToJson(*UserShopData::Instance()), R"({"Ids":[6010001,6010002]})");
    UserShopDataStore::Reset();
}

}  // namespace
