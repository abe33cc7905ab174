/*
 * Takes the scene controller through its switches on a virtual clock and compares the exact order
 * of the events sent on the way. The recorder writes the events it watches into one list, so their
 * order across different senders can be checked. A test starts in the login state by a direct
 * call, then asks for further switches by broadcast and plays frames until the load is over.
 * Taking the list between these steps separates what a state sends at once on leaving from what
 * the load sends later. The last two tests cover a switch during a load and loads that fail.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "game/DataFolderEnvironment.h"
#include "game/mainview/MainUserState.h"
#include "game/scenes/LoginSceneState.h"
#include "game/scenes/SceneController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/UIManager.h"
#include "ui/helpers/AppConstants.h"

using namespace seekpix;

namespace {

// Every event a scene switch sends, as its name, with the game time it was sent at.
class SwitchRecorder {
public:
    // SwitchScene_SwitchSceneComplete is not in this list because it carries the scene name, while
    // One::On takes no argument; it has its own listener. An event that is in neither place goes
    // unrecorded, so the exact comparisons below would not notice it.
    static constexpr EventId Watched[] = {
        EventId::Themes_InitThemeData, EventId::LoginView_BuildLoginViewMediator, EventId::MainView_BuildClickMediator,
        EventId::Ad_InitAdData, EventId::Game_InitGameLevelData, EventId::MainView_InitMainViewData,
        EventId::Story_InitStoryData, EventId::MainView_BuildMainBannerMenuMediator,
        EventId::SwitchScene_LoadSceneDataFinished, EventId::SwitchScene_LoadSceneAndDataCompleted,
        EventId::SwitchScene_SwitchSceneShowComplete, EventId::Shop_CloseShopMediator,
        EventId::Collection_CloseCollectionMediator, EventId::MainView_CloseMainViewMediator,
        EventId::MainView_CloseMainBannerMenuMediator, EventId::Game_BuildGameMediator,
        EventId::Finished_CloseFinishedMediator, EventId::Game_CloseGameMediator,
    };

    SwitchRecorder() {
        // One listener object per id, so that each knows which event fired.
        for (std::size_t i = 0; i < std::size(Watched); ++i) {
            // Each listener is a heap object, so the address given to the event center stays valid
            // when the vector grows.
            listeners_.push_back(std::make_unique<One>(this, Watched[i]));
            EventCenter::AddListener(Watched[i], listeners_.back().get(), &One::On);
        }
        EventCenter::AddListener(EventId::SwitchScene_SwitchSceneComplete, this, &SwitchRecorder::OnComplete);
    }
    // Removes each listener with the same id, object and method it was added with. The objects are
    // freed right after this, and a registration left behind would point at freed memory.
    ~SwitchRecorder() {
        for (const auto& l : listeners_) EventCenter::RemoveListener(l->id, l.get(), &One::On);
        EventCenter::RemoveListener(EventId::SwitchScene_SwitchSceneComplete, this, &SwitchRecorder::OnComplete);
    }

    // Empties events_ but leaves names_ and times_ alone, so TimeOf still finds events that have
    // already been taken.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    // Gives the time of the first event with this name in the whole test, or -1 if there was none.
    // A later repeat is not seen, so ask before the same stage runs again.
    double TimeOf(const std::string& name) const {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return times_[i];
        return -1;
    }

private:
    struct One {
        One(SwitchRecorder* owner_, EventId id_) : owner(owner_), id(id_) {}
        SwitchRecorder* owner;
        EventId id;
        void On() { owner->Write(EventIdName(id)); }
    };
    // The scene is part of the recorded text, so a lookup needs the full form, such as
    // "SwitchScene_SwitchSceneComplete(Login)".
    void OnComplete(const std::string& scene) { Write("SwitchScene_SwitchSceneComplete(" + scene + ")"); }
    // names_ and times_ grow together, because TimeOf uses one index for both.
    void Write(const std::string& name) {
        events_.push_back(name);
        names_.push_back(name);
        times_.push_back(plat::engine::Time::time());
    }

    std::vector<std::unique_ptr<One>> listeners_;
    std::vector<std::string> events_, names_;
    std::vector<double> times_;
};

class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        // A fixed start, 20000 days after the clock's epoch, so that no result depends on the
        // machine's time.
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        // A scene needs a description before it can be loaded; the failure test below drops them
        // to make a load fail.
        for (const char* name : {SceneNames::Login, SceneNames::Main, SceneNames::Game})
            plat::engine::SceneManager::RegisterSceneDescription(name, R"({"objects": [{"name": "Marker"}]})");
        // A run whose records have been loaded: the save folder exists.
        gametest::EmptyUserData();
        std::filesystem::create_directories(gametest::DataFolder() / "UserData");
        MainUserState::RestoreClassDefaults();
        controller_.Init();
    }
    // The controller shuts down while the engine is still in the state it ran in. The real clock
    // comes back at the end, so that other tests in the same process do not inherit a clock that
    // stands still.
    void TearDown() override {
        controller_.Shutdown();
        AudioManager::DestroyInstance();
        plat::engine::Engine::Reset();
        plat::engine::Time::UseRealClock();
    }
    // The clock moves before the engine's frame, so code run in the frame sees the new time.
    // Frames(30) is half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            plat::engine::Time::AdvanceVirtual(1.0 / 60);
            plat::engine::Engine::RunFrame(1.0 / 60);
        }
    }
    // Needs no frames afterwards: the first test reads the login state's events straight after
    // this call.
    void StartInLogin() { controller_.SwitchState(std::make_shared<LoginSceneState>(&controller_), SceneNames::Login, true); }

    SceneController controller_;
    // Built with the fixture, before SetUp runs, so it is listening before the first switch.
    // Declared after the controller, it is also destroyed first.
    SwitchRecorder events_;
};

TEST_F(SceneControllerTest, TheFirstSwitchEntersTheLoginStateInTheLoadedScene) {
    StartInLogin();
    EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Themes_InitThemeData", "LoginView_BuildLoginViewMediator",
                                                         "MainView_BuildClickMediator",
                                                         "SwitchScene_SwitchSceneComplete(Login)"}));
    // The login state has been entered, yet no current scene name is set. Login shows up as the
    // previous scene after the move to the main scene, as the next test checks.
    EXPECT_EQ(controller_.CurrentSceneName(), std::nullopt);
    EXPECT_FALSE(controller_.IsLoading());
    EXPECT_TRUE(controller_.CurrentState()->IsEntered);
    EXPECT_EQ(AudioManager::Instance().CurrentMusic, ConstStrings::MainMusic);
}

TEST_F(SceneControllerTest, LoginToMainToGameToMainSendEachStageInOrder) {
    StartInLogin();
    events_.Take();

    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    EXPECT_TRUE(controller_.IsLoading());
    EXPECT_EQ(events_.Take(), std::vector<std::string>{});  // the login state closes nothing
    // Half a second has to cover both the load and the delay before the show; a show delay of 0.5
    // s or more would cut the last event from this list.
    Frames(30);
    // The four initialisation events come before the banner menu is built. They belong to the
    // entry from login: the return from a level further down sends the same list without them.
    EXPECT_EQ(events_.Take(),
              (std::vector<std::string>{"Ad_InitAdData", "Game_InitGameLevelData", "MainView_InitMainViewData",
                                        "Story_InitStoryData", "MainView_BuildMainBannerMenuMediator",
                                        "SwitchScene_LoadSceneDataFinished", "SwitchScene_LoadSceneAndDataCompleted",
                                        "SwitchScene_SwitchSceneShowComplete"}));
    EXPECT_TRUE(AppConstants::EnteredFromLogin);
    EXPECT_EQ(controller_.CurrentSceneName(), SceneNames::Main);
    EXPECT_EQ(controller_.PreviousSceneName(), SceneNames::Login);
    // The small tolerance absorbs the rounding of many added 1/60 s steps. TimeOf finds first
    // occurrences, so this check has to stand before the later switches.
    EXPECT_GE(events_.TimeOf("SwitchScene_SwitchSceneShowComplete") - events_.TimeOf("SwitchScene_LoadSceneAndDataCompleted"),
              SceneController::ShowDelaySeconds - 1e-9);
    // Entering the main scene saves the main user state.
    EXPECT_TRUE(std::filesystem::exists(gametest::DataFolder() / "UserData" / "MainViewData.json"));

    EventCenter::Broadcast(EventId::SwitchScene_SwitchToGameScene);
    // No frame has run since the broadcast, so the main state closes its screens inside the
    // request, before the game scene's entry builds anything.
    EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Shop_CloseShopMediator", "Collection_CloseCollectionMediator",
                                                         "MainView_CloseMainViewMediator",
                                                         "MainView_CloseMainBannerMenuMediator"}));
    Frames(30);
    EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Game_BuildGameMediator", "SwitchScene_LoadSceneDataFinished",
                                                         "SwitchScene_LoadSceneAndDataCompleted",
                                                         "SwitchScene_SwitchSceneShowComplete"}));

    // The login state already started this music. Clearing the name makes the check below prove
    // that the return to the main scene sets it again.
    AudioManager::Instance().CurrentMusic.clear();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Finished_CloseFinishedMediator", "Game_CloseGameMediator"}));
    Frames(30);
    // Back from a level: no initialisation again, the default music starts, no guide hand later.
    EXPECT_EQ(events_.Take(), (std::vector<std::string>{"MainView_BuildMainBannerMenuMediator",
                                                         "SwitchScene_LoadSceneDataFinished",
                                                         "SwitchScene_LoadSceneAndDataCompleted",
                                                         "SwitchScene_SwitchSceneShowComplete"}));
    // The first entry set this flag to true, so the return from a level has to turn it off, not
    // just leave it.
    EXPECT_FALSE(AppConstants::EnteredFromLogin);
    EXPECT_EQ(AudioManager::Instance().CurrentMusic, ConstStrings::MainMusic);
    EXPECT_EQ(controller_.PreviousSceneName(), SceneNames::Game);
}

TEST_F(SceneControllerTest, ASwitchDuringALoadStartsNoLoadAndTheLoadEntersTheNewestState) {
    StartInLogin();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    Frames(30);
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToGameScene);
    // Keeps the game state alive, so that a new state at the same address cannot pass for it in
    // the comparison.
    const auto gameState = controller_.CurrentState();
    // Before the game scene has loaded, the game state asks for the main scene: it exits at once and the
    // main state becomes current, but the game scene's load goes on and enters the main state.
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    EXPECT_NE(controller_.CurrentState(), gameState);
    // Drops what the two exits sent, so that the first event below comes from the load.
    events_.Take();
    Frames(30);
    const auto events = events_.Take();
    EXPECT_EQ(events.front(), "MainView_BuildMainBannerMenuMediator");
    // The scene name follows the scene that was loaded, not the state that is current: here the
    // main state runs in the game scene.
    EXPECT_EQ(controller_.CurrentSceneName(), SceneNames::Game);
    EXPECT_FALSE(controller_.IsLoading());
}

// However a load ends, the controller can load again.
TEST_F(SceneControllerTest, ALoadThatFailsOrThrowsLeavesTheControllerFreeToLoadAgain) {
    std::vector<std::string> exceptions;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType type) {
            // Other log types are ignored, so the count checked at the end is the number of
            // reported exceptions.
            if (type == plat::engine::LogType::Exception) exceptions.push_back(message);
        });
    StartInLogin();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    Frames(30);

    // The engine refuses the scene: the load ends without entering the state.
    plat::engine::SceneManager::Reset();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToGameScene);
    Frames(10);
    EXPECT_FALSE(controller_.IsLoading());

    // A step of the entry throws: the load ends there and the failure is reported.
    for (const char* name : {SceneNames::Login, SceneNames::Main, SceneNames::Game})
        plat::engine::SceneManager::RegisterSceneDescription(name, R"({"objects": []})");
    struct Thrower {
        void On() { throw plat::engine::InvalidStateException("the HUD failed"); }
    } thrower;
    // This is the first event the game state's entry sends, so the throw stops the entry at its
    // start.
    EventCenter::AddListener(EventId::Game_BuildGameMediator, &thrower, &Thrower::On);
    // The refused load left the switch to the game scene unfinished. Going through login and main
    // again gives the next request a known starting point.
    controller_.SwitchState(std::make_shared<LoginSceneState>(&controller_), SceneNames::Login, true);
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    Frames(30);
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToGameScene);
    Frames(10);
    // Removed while the local thrower still exists, and before the switch that has to succeed.
    EventCenter::RemoveListener(EventId::Game_BuildGameMediator, &thrower, &Thrower::On);
    EXPECT_FALSE(controller_.IsLoading());
    // Exactly one: the throw is reported once, and the refused scene earlier in the test is not
    // reported as an exception.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("the HUD failed"), std::string::npos);

    // And the next switch loads and completes.
    events_.Take();
    EventCenter::Broadcast(EventId::SwitchScene_SwitchToMainScene);
    Frames(30);
    const auto events = events_.Take();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(events.empty());
    // The show is the last stage of a switch, so finding it at the end proves that the load ran
    // all the way through after both failures.
    EXPECT_EQ(events.back(), "SwitchScene_SwitchSceneShowComplete");
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
}

}  // namespace
