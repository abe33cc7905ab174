/*
 * Tests the main menu's tab bar, which holds four pages and lets other modules place their screens
 * in them. Showing a page makes the menu broadcast a build request, which the fixture logs; the
 * module would answer with MainView_OnBuildBannerPanel, which Host() sends in its place. From then
 * on the menu treats that page's key as hosted and stops asking, until the module's close event
 * frees the key again. The tests therefore follow the log and the selected page side by side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/mainview/MainBannerMenuMediator.h"
#include "game/mainview/MainViewType.h"
#include "game/shop/ShopOpenType.h"
#include "platform/engine/Exceptions.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/Controller.h"

using namespace seekpix;

namespace {

// Another module's screen controller, as the menu hosts it: a view from its panel row and nothing else.
class HostedScreen : public BaseMediator {
public:
    explicit HostedScreen(const std::string& name) : BaseMediator(name) {}
};

class MainBannerMenuMediatorTest : public gametest::ScreenFixture {
protected:
    // The listeners go in before the mediator is registered, because registration opens the menu
    // and opening it already requests the home page. Added later, they would miss that first
    // "home".
    void SetUp() override {
        ScreenFixture::SetUp();
        EventCenter::AddListener(EventId::Shop_BuildShopMediator, this, &MainBannerMenuMediatorTest::OnBuildShop);
        EventCenter::AddListener(EventId::Collection_BuildCollectionMediator, this,
                                 &MainBannerMenuMediatorTest::OnBuildCollection);
        EventCenter::AddListener(EventId::MainView_BuildMainViewMediator, this, &MainBannerMenuMediatorTest::OnBuildHome);
        menu = std::make_shared<MainBannerMenuMediator>();
        facade().RegisterMediator(menu);  // it opens itself
    }
    void TearDown() override {
        // The menu goes first, then the screens registered through Screen(), so that no mediator
        // name is left behind for the next test.
        facade().RemoveMediator(MainBannerMenuMediator::NAME);
        for (const auto& name : hosted) facade().RemoveMediator(name);
        EventCenter::RemoveListener(EventId::Shop_BuildShopMediator, this, &MainBannerMenuMediatorTest::OnBuildShop);
        EventCenter::RemoveListener(EventId::Collection_BuildCollectionMediator, this,
                                    &MainBannerMenuMediatorTest::OnBuildCollection);
        EventCenter::RemoveListener(EventId::MainView_BuildMainViewMediator, this,
                                    &MainBannerMenuMediatorTest::OnBuildHome);
        ScreenFixture::TearDown();
    }
    static plat::mvc::Facade& facade() { return plat::mvc::Facade::GetInstance(); }
    std::shared_ptr<BaseMediator> Screen(const std::string& name) {
        auto screen = std::make_shared<HostedScreen>(name);
        facade().RegisterMediator(screen);
        hosted.push_back(name);
        return screen;
    }
    static void Host(const std::string& key, const std::shared_ptr<BaseMediator>& screen) {
        EventCenter::Broadcast<std::string, std::shared_ptr<BaseMediator>>(EventId::MainView_OnBuildBannerPanel, key, screen);
    }
    // Reads the selected index from the panel's own controller, so it reports the page on display
    // and can be compared with a MainViewType cast to int.
    int Page() const { return menu->Panel()->m_page->selectedIndex(); }
    void OnBuildShop(ShopOpenType type) { log.push_back(type == ShopOpenType::Main ? "shop(main)" : "shop(other)"); }
    void OnBuildCollection() { log.push_back("collection"); }
    void OnBuildHome() { log.push_back("home"); }

    // Tab centres along the bar: Home, Shop, Pictures, Lock.
    static constexpr float kTabY = 1840;
    // Four equal tabs across 1080 units are 270 wide, so the centres start at 135 and go up by
    // 270: 405, 675, 945.
    static constexpr float kHomeX = 135, kShopX = 405, kPicturesX = 675, kLockX = 945;

    std::shared_ptr<MainBannerMenuMediator> menu;
    std::vector<std::string> hosted;
    std::vector<std::string> log;
};

TEST_F(MainBannerMenuMediatorTest, FourPagesTheLockOneWithoutRoomAndTheHomePageAskedForOnShow) {
    // Nothing was tapped, so this entry comes from the menu opening itself in SetUp.
    EXPECT_EQ(log, (std::vector<std::string>{"home"}));
    EXPECT_TRUE(menu->PagesReady());
    ASSERT_EQ(menu->Pages().size(), 4u);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Home));
    const auto& pages = menu->Pages();
    EXPECT_EQ(pages.at(MainBannerMenuMediator::HomePageKey)->width(), 1080);
    EXPECT_EQ(pages.at(MainBannerMenuMediator::HomePageKey)->height(), 1920);
    EXPECT_EQ(pages.at(MainBannerMenuMediator::LockPageKey)->width(), 0);
    EXPECT_FALSE(menu->Panel()->m_lockTab->touchable());
    // The lock tab is not touchable, so the tap must leave the home page selected.
    Tap(kLockX, kTabY);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Home));
}

TEST_F(MainBannerMenuMediatorTest, AHostedScreenFillsItsPageAndAKeyIsHostedOnce) {
    const auto shop = Screen("ShopMediator");
    Host(MainBannerMenuMediator::ShopPageKey, shop);
    const auto& page = menu->Pages().at(MainBannerMenuMediator::ShopPageKey);
    // Asserted rather than expected, as the size checks that follow only mean something once the
    // view sits in the page.
    ASSERT_EQ(shop->View()->parent(), page.get());
    EXPECT_EQ(shop->View()->width(), page->width());
    EXPECT_EQ(shop->View()->height(), page->height());
    EXPECT_TRUE(menu->IsHosted(MainBannerMenuMediator::ShopPageKey));

    // A second screen under the same key is ignored.
    const auto other = Screen("CollectionMediator");
    // The key is already taken, so the newcomer is not attached and the first screen keeps the
    // page.
    Host(MainBannerMenuMediator::ShopPageKey, other);
    EXPECT_NE(other->View()->parent(), page.get());
    EXPECT_FALSE(menu->IsHosted(""));

    // A key that names no page is recorded, then fails.
    EXPECT_THROW(Host("NoSuchPage", other), plat::engine::KeyNotFoundException);
}

TEST_F(MainBannerMenuMediatorTest, TheShopTabBuildsTheShopUntilItIsHostedAndAgainAfterItCloses) {
    // Drops the "home" entry from opening, so the comparisons below see only what the taps cause.
    log.clear();
    Tap(kShopX, kTabY);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Shop));
    EXPECT_EQ(log, (std::vector<std::string>{"shop(main)"}));
    // Plays the shop module's answer to the request. Without it the key would stay free and the
    // next visit to the tab would log a second build.
    Host(MainBannerMenuMediator::ShopPageKey, Screen("ShopMediator"));
    Tap(kHomeX, kTabY);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Home));
    Tap(kShopX, kTabY);
    EXPECT_EQ(log.size(), 1u) << "a hosted shop is not built again";
    // Closing frees the shop key, so the next tap on the tab asks for the shop again. The detour
    // over Home makes that tap a real change of page.
    EventCenter::Broadcast(EventId::Shop_CloseShopMediator);
    Tap(kHomeX, kTabY);
    Tap(kShopX, kTabY);
    EXPECT_EQ(log, (std::vector<std::string>{"shop(main)", "shop(main)"}));

    Tap(kPicturesX, kTabY);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Pictures));
    EXPECT_EQ(log.back(), "collection");
}

TEST_F(MainBannerMenuMediatorTest, TheGoldCountersSwitchOpensTheShopPageOnlyWhenItIsNotShown) {
    log.clear();
    // Reaches the shop page without a tap, so both the panel's page and the menu's CurrentTab()
    // must follow the event.
    EventCenter::Broadcast<MainViewType>(EventId::MianView_SwitchMainViewType, MainViewType::Shop);
    EXPECT_EQ(Page(), static_cast<int>(MainViewType::Shop));
    EXPECT_EQ(menu->CurrentTab(), static_cast<int>(MainViewType::Shop));
    EXPECT_EQ(log, (std::vector<std::string>{"shop(main)"}));
    EventCenter::Broadcast<MainViewType>(EventId::MianView_SwitchMainViewType, MainViewType::Shop);
    EXPECT_EQ(log.size(), 1u) << "already on the shop page: no second build";
}

}  // namespace
