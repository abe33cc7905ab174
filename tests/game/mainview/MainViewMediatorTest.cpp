/*
 * Drives the home page with broadcast events and simulated taps, then checks its button labels,
 * the events it sends out and the spot where the guide hand points. The fixture registers the
 * modules, sends the level data event and adds its listeners before it builds the menu, so that
 * nothing the screens announce is missed. Handlers append to log and hands, which lets a test
 * compare order as well as content. Tests find the screens by name in the global facade and change
 * static state such as the language and the login flag, so each run starts by setting these to
 * known values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "core/userdata/GameSettings.h"
#include "game/ScreenTestEnvironment.h"
#include "game/game/GameFacade.h"
#include "game/game/GameProxy.h"
#include "game/loading/LoadingType.h"
#include "game/mainview/MainBannerMenuMediator.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewFaced.h"
#include "game/mainview/MainViewMediator.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Vector2.h"
#include "platform/mvc/Facade.h"
#include "ui/helpers/AppConstants.h"

using namespace seekpix;

namespace {

// The home page inside the main menu, as the main scene state builds them: the menu on its build event,
// the home page from the menu's show, over the game proxy's levels from the shipped tables.
class MainViewMediatorTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // MainUserState is static, so values left by an earlier test are dropped before
        // InitDefaults fills in the starting ones.
        MainUserState::RestoreClassDefaults();
        MainUserState::InitDefaults();
        GameSettings::Language = GameSettings::EnglishLanguage;
        AppConstants::EnteredFromLogin = true;
        ModuleRegistryBase::Register(std::make_shared<GameFacade>());
        ModuleRegistryBase::Register(std::make_shared<MainViewFaced>());
        // Sent after the modules are registered, since a broadcast reaches only listeners already
        // in place, and before the menu is built, since the home page works on the game proxy's
        // levels.
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        EventCenter::AddListener(EventId::Game_Start2Game, this, &MainViewMediatorTest::OnStart2Game);
        EventCenter::AddListener(EventId::Loading_BuildLoadingMediator, this, &MainViewMediatorTest::OnLoading);
        EventCenter::AddListener(EventId::Setting_BuildSettingViewMediator, this, &MainViewMediatorTest::OnSettings);
        EventCenter::AddListener(EventId::Game_ShowGuideHand, this, &MainViewMediatorTest::OnGuideHand);
        EventCenter::Broadcast(EventId::MainView_BuildMainBannerMenuMediator);
    }
    void TearDown() override {
        // The home page closes before the menu that hosts it, and both close while the modules are
        // still registered.
        EventCenter::Broadcast(EventId::MainView_CloseMainViewMediator);
        EventCenter::Broadcast(EventId::MainView_CloseMainBannerMenuMediator);
        // Each listener was added with this fixture's address, so each must go before the fixture
        // is destroyed.
        EventCenter::RemoveListener(EventId::Game_Start2Game, this, &MainViewMediatorTest::OnStart2Game);
        EventCenter::RemoveListener(EventId::Loading_BuildLoadingMediator, this, &MainViewMediatorTest::OnLoading);
        EventCenter::RemoveListener(EventId::Setting_BuildSettingViewMediator, this, &MainViewMediatorTest::OnSettings);
        EventCenter::RemoveListener(EventId::Game_ShowGuideHand, this, &MainViewMediatorTest::OnGuideHand);
        ModuleRegistryBase::Remove(MainViewFaced::NAME);
        ModuleRegistryBase::Remove(GameFacade::NAME);
        plat::mvc::Facade::GetInstance().RemoveProxy(MainViewProxy::NAME);
        GameSettings::Language = GameSettings::EnglishLanguage;
        MainUserState::RestoreClassDefaults();
        ScreenFixture::TearDown();
    }
    template <class M>
    static std::shared_ptr<M> Registered(const char* name) {
        // Gives null when the name is not registered or belongs to another type, so a test can
        // check both at once.
        return std::dynamic_pointer_cast<M>(plat::mvc::Facade::GetInstance().RetrieveMediator(name));
    }
    static std::shared_ptr<MainViewMediator> Home() { return Registered<MainViewMediator>(MainViewMediator::NAME); }
    // Reads through the mediator without a null check: call it only while the home page is
    // registered.
    static std::string Label() { return Home()->Panel()->m_playButton->m_title->text(); }
    void OnStart2Game() { log.push_back("start"); }
    void OnLoading(LoadingType type) { log.push_back(type == LoadingType::Main2Game ? "curtain(main2game)" : "curtain"); }
    void OnSettings() { log.push_back("settings"); }
    void OnGuideHand(plat::engine::Vector2 at, bool hideOnTouch) {
        hands.push_back(at);
        EXPECT_FALSE(hideOnTouch);
    }

    std::vector<std::string> log;
    std::vector<plat::engine::Vector2> hands;
};

TEST_F(MainViewMediatorTest, TheHomePageStandsInTheMenusHomePageWithTheCurrentLevel) {
    const auto menu = Registered<MainBannerMenuMediator>(MainBannerMenuMediator::NAME);
    const auto home = Home();
    ASSERT_TRUE(menu && home);
    EXPECT_EQ(home->View()->parent(), menu->Pages().at(MainBannerMenuMediator::HomePageKey).get());
    EXPECT_EQ(Label(), "Level 1");
    const auto game = std::dynamic_pointer_cast<GameProxy>(plat::mvc::Facade::GetInstance().RetrieveProxy(GameProxy::NAME));
    EXPECT_EQ(home->CurrentLevel(), game->CurrentLevel);
    EXPECT_EQ(home->GoldCounter()->OwnerName(), MainViewMediator::NAME);

    // A second build keeps the menu that stands.
    EventCenter::Broadcast(EventId::MainView_BuildMainBannerMenuMediator);
    // Compares addresses, not content. The test still holds the first menu, so a rebuilt one could
    // not reuse its address and pass.
    EXPECT_EQ(Registered<MainBannerMenuMediator>(MainBannerMenuMediator::NAME), menu);
}

TEST_F(MainViewMediatorTest, ALanguageChangeRelabelsThePlayButton) {
    // Written straight into the static state, which redraws nothing. The label takes up both the 7
    // and the French word when the language event arrives.
    MainUserState::LevelCounter = 7;
    GameSettings::Language = 14;  // French
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    EXPECT_EQ(Label(), "Niveau 7");
}

TEST_F(MainViewMediatorTest, PlayResetsTheLevelBeforeTheCurtainAndTheSettingsButtonOpensSettings) {
    const auto& play = *Home()->Panel()->m_playButton;
    const auto centre = play.LocalToRoot({play.width() / 2, play.height() / 2});
    Tap(centre.x, centre.y);
    // The whole log is compared, so a curtain before the start event, or a repeated event, fails
    // too.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "curtain(main2game)"}));
    const auto& settings = *Home()->Panel()->m_settingButton;
    const auto at = settings.LocalToRoot({settings.width() / 2, settings.height() / 2});
    Tap(at.x, at.y);
    EXPECT_EQ(log.back(), "settings");
}

TEST_F(MainViewMediatorTest, TheGuideHandPointsAtThePlayButtonOnTheFirstArrivalFromLoginOnly) {
    // The hand needs both a true payload and the login flag. Payload false fails the first, the
    // next broadcast fails the second, and the last one meets both.
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, false);
    EXPECT_TRUE(hands.empty());
    AppConstants::EnteredFromLogin = false;
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, true);
    EXPECT_TRUE(hands.empty()) << "back from a level: no guide hand";
    AppConstants::EnteredFromLogin = true;
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, true);
    ASSERT_EQ(hands.size(), 1u);
    const auto& play = *Home()->Panel()->m_playButton;
    const auto corner = play.LocalToRoot({0, 0});
    // The target is 90% across and halfway down the button. A 200 by 80 button with its corner at
    // (440, 1500) gives (620, 1540).
    EXPECT_FLOAT_EQ(hands[0].x, corner.x + 0.9f * play.width());
    EXPECT_FLOAT_EQ(hands[0].y, corner.y + 0.5f * play.height());
}

}  // namespace
