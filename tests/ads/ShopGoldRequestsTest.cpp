// The shop's gold for a video against the ad module and the test ad network: whatever becomes of the
// request (watched to its end, nothing loaded, no network, a failed show or load, a failed start of the
// service, no table row for the placement), it ends in Ad_OnADPlayComplete or AD_ADShowResultFail, so the
// card is free again and a second tap asks again. A video watched to its end flies its gold to the counter,
// and the gold is the player's when the coins land.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AdsTestEnvironment.h"
#include "config/tables/ADConfig.h"
#include "core/events/EventCenter.h"
#include "game/mainview/ClickMediator.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewProxy.h"
#include "game/shop/ShopFacade.h"
#include "game/shop/ShopPopupMediator.h"
#include "platform/engine/Application.h"
#include "platform/engine/NamedTargets.h"
#include "platform/mvc/Facade.h"

namespace adstest {
namespace {

using namespace seekpix;

// The using-declarations make these base methods public here, because Started and the arrange
// callbacks of the cases are not members and call them on a fixture reference.
class ShopGoldRequestsTest : public AdsTest {
public:
    using AdsTest::Advance;
    using AdsTest::Configure;
    using AdsTest::RegisterAdModule;
    using AdsTest::StartAds;

protected:
    void SetUp() override {
        AdsTest::SetUp();
        MainUserState::InitDefaults();
        auto& facade = plat::mvc::Facade::GetInstance();
        facade.RegisterProxy(std::make_shared<MainViewProxy>());
        clickLayer_ = std::make_shared<ClickMediator>();
        facade.RegisterMediator(clickLayer_);
        clickLayer_->Open();
        shop_ = std::make_shared<ShopFacade>();
        shop_->OnRegisterModule();
    }
    // Undoes SetUp in roughly the reverse order. The fixture lets go of its own reference to the
    // popup before the close is broadcast, and the shop module goes before the click layer and the
    // proxy. The reachability override is static state, so it is cleared here; otherwise the
    // NoNetwork case would leave later tests without a network.
    void TearDown() override {
        popup_.reset();
        EventCenter::Broadcast(EventId::Shop_CloseShopPopupMediator);
        shop_->OnRemoveModule();
        auto& facade = plat::mvc::Facade::GetInstance();
        facade.RemoveMediator(ClickMediator::NAME);
        facade.RemoveProxy(MainViewProxy::NAME);
        plat::engine::Application::SetInternetReachabilityOverride(std::nullopt);
        AdsTest::TearDown();
    }
    // The popup a level offers, and a tap on its card's watch-ad button.
    std::shared_ptr<ShopPopupMediator> TapWatch() {
        // The popup is built on the first call and kept, so a second call taps the same card. That
        // is what lets the outcome test show that this very card became free again.
        if (!popup_) {
            EventCenter::Broadcast<UserResourceType>(EventId::Shop_BuildShopPopupMediator, UserResourceType::Gold);
            popup_ = std::dynamic_pointer_cast<ShopPopupMediator>(
                plat::mvc::Facade::GetInstance().RetrieveMediator(ShopPopupMediator::NAME));
        }
        const auto& button = popup_->Goods()->Card()->m_adButton;
        // Tap takes root coordinates, so the button's middle is converted first: a button of 120
        // by 40 has the local centre (60, 20), which LocalToRoot moves to its place on the screen.
        const auto centre = button->LocalToRoot({button->width() / 2, button->height() / 2});
        Tap(centre.x, centre.y);
        Frames(1);
        return popup_;
    }
    // Works for both outcomes: the wait is long enough for a running video to offer its close
    // button, and with no ad on screen Find comes back empty and only time has passed.
    void CloseTheAdIfShown() {
        Advance(5.05);
        if (const auto close = plat::engine::NamedTargets::Find({"AdOverlay", "close"})) {
            Tap(close->center.x, close->center.y);
            Frames(2);
        }
    }

    // Null until the first TapWatch; reset in TearDown.
    std::shared_ptr<ShopPopupMediator> popup_;

private:
    std::shared_ptr<ClickMediator> clickLayer_;
    std::shared_ptr<ShopFacade> shop_;
};

// One way a request can go. The arrange callback runs after SetUp and before the popup exists, so
// it decides the state of the ads that the first tap meets; completes picks the set of
// expectations. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct RequestCase {
    const char* name;
    std::function<void(ShopGoldRequestsTest&)> arrange;
    bool completes;
};

// Joins the fixture with the parameter interface. The cases take the plain ShopGoldRequestsTest,
// so they need not know about this class.
class ShopGoldOutcomeTest : public ShopGoldRequestsTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ShopGoldOutcomeTest, TheRequestEndsInACompletionOrAFailureAndFreesTheCard) {
    GetParam().arrange(*this);
    // Read after arranging but before the tap, so that any difference later comes from this
    // request alone.
    const int gold = MainUserState::GetRes(UserResourceType::Gold);
    const auto popup = TapWatch();
    const int amount = popup->Goods()->Row()->Amount;
    EXPECT_EQ(events.watchRequests, (std::vector<AdEvents::Pair>{{ADPlacement::RewardGold, amount}}));
    CloseTheAdIfShown();
    Advance(1.5);  // the coins land
    if (GetParam().completes) {
        EXPECT_EQ(events.completions, (std::vector<AdEvents::Pair>{{ADPlacement::RewardGold, amount}}));
        EXPECT_TRUE(events.failures.empty());
        EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), gold + amount);
    } else {
        EXPECT_TRUE(events.completions.empty());
        // Comparing whole vectors also checks the number of answers: exactly one failure, carrying
        // the placement as an int, and no second one.
        EXPECT_EQ(events.failures, std::vector<int>{static_cast<int>(ADPlacement::RewardGold)});
        EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), gold);
    }
    EXPECT_FALSE(popup->Goods()->Busy());
    // Forgets the first round, so the count of 1 below stands for the second tap only. The second
    // ad, if there is one, is closed again before TearDown.
    events.Clear();
    TapWatch();
    EXPECT_EQ(events.watchRequests.size(), 1u) << "a free card asks again";
    CloseTheAdIfShown();
}

// Brings the ads up with the default test network, altered by the change callback if there is one;
// passing nullptr gives an empty std::function, which tests false. The settings go in before the
// service starts, so FailStart and FailLoad already hold for the start and the first load. The
// half second at the end gives that load time to finish.
void Started(ShopGoldRequestsTest& t, std::function<void(plat::services::TestAdNetworkSettings&)> change) {
    auto settings = ShopGoldRequestsTest::NetworkSettings();
    if (change) change(settings);
    t.Configure(settings);
    t.StartAds();
    t.RegisterAdModule();
    t.Advance(0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShopGoldOutcomeTest,
    ::testing::Values(
        RequestCase{"WatchedToItsEnd", [](ShopGoldRequestsTest& t) { Started(t, nullptr); }, true},
        RequestCase{"NothingLoadedYet", [](ShopGoldRequestsTest& t) { t.RegisterAdModule(); }, false},
        RequestCase{"NoNetwork",
                    [](ShopGoldRequestsTest& t) {
                        // The network goes away only after the service has started and had its
                        // time to load, so this case differs from NothingLoadedYet, where the
                        // service is never started.
                        Started(t, nullptr);
                        plat::engine::Application::SetInternetReachabilityOverride(
                            plat::engine::NetworkReachability::NotReachable);
                    },
                    false},
        RequestCase{"TheShowFails",
                    [](ShopGoldRequestsTest& t) { Started(t, [](auto& s) { s.FailShow = true; }); }, false},
        RequestCase{"EveryLoadFails",
                    [](ShopGoldRequestsTest& t) { Started(t, [](auto& s) { s.FailLoad = true; }); }, false},
        RequestCase{"TheServiceDoesNotStart",
                    [](ShopGoldRequestsTest& t) { Started(t, [](auto& s) { s.FailStart = true; }); }, false},
        RequestCase{"NoTableRowForThePlacement",
                    [](ShopGoldRequestsTest& t) {
                        // Emptied before Started registers the ad module, so the module finds no
                        // row for the placement from the outset.
                        ADConfig::Instance().Rows.clear();
                        Started(t, nullptr);
                    },
                    false}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace adstest
