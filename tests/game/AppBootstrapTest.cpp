/*
 * Runs the game's start-up against a temporary data folder and checks its order, the module
 * registry and the saving of records. Probes listen for events that are broadcast in the middle of
 * a launch or pause and note the state at that moment, since the end state alone would not show
 * the order. Much of what start-up touches is static, so the fixture puts it back before and after
 * a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/constants/SceneNames.h"
#include "core/events/EventCenter.h"
#include "core/framework/ModuleRegistryBase.h"
#include "core/log/LogManager.h"
#include "core/userdata/UserDataManager.h"
#include "game/DataFolderEnvironment.h"
#include "game/ScreenTestEnvironment.h"
#include "game/game/GameProxy.h"
#include "game/mainview/MainUserState.h"
#include "game/scenes/LoginSceneState.h"
#include "game/scenes/SceneController.h"
#include "game/startup/AppBootstrap.h"
#include "game/startup/GameLauncher.h"
#include "game/startup/ModuleRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/mvc/Facade.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIManager.h"

using namespace seekpix;
namespace fs = std::filesystem;

namespace {

fs::path RecordFile(const char* name) { return gametest::DataFolder() / "UserData" / (std::string(name) + ".json"); }

class AppBootstrapTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        plat::engine::Application::SetPersistentDataPath(gametest::DataFolder().string());
        // With no saved records, a launch counts as a first run and has to write the defaults.
        gametest::EmptyUserData();
        MainUserState::RestoreClassDefaults();
        UIManager::DestroyInstance();  // start-up initialises it itself
    }
    void TearDown() override {
        // Undoes the start-up while the base fixture is still in place, so the base teardown comes
        // last.
        ModuleRegistry::Instance().Shutdown();
        AppBootstrap::Reset();
        LogManager::Shutdown();
        GameLauncher::ClearStartupFailure();
        ScreenFixture::TearDown();
    }
};

// What stands when the first scene state is entered: every earlier step has run.
struct SceneEntryProbe {
    bool logReady = false, recordsSaved = false, uiReady = false, facadesRegistered = false;
    int tweens = 0, sequences = 0;
    void OnThemes() {
        logReady = LogManager::IsReady();
        // Looks at the disk, not at memory: the files must already exist when the event arrives.
        recordsSaved = fs::exists(RecordFile("BeautyUserData")) && fs::exists(RecordFile("MainViewData")) &&
                       fs::exists(RecordFile("SettingData"));
        uiReady = UIManager::Instance().GetUIConfig("LoginMediator") != nullptr;
        facadesRegistered = ModuleRegistryBase::Retrieve("GameFacade") && ModuleRegistryBase::Retrieve("GeneralPromptFacade");
        tweens = plat::tween::TweenManager::TweenCapacity();
        sequences = plat::tween::TweenManager::SequenceCapacity();
    }
};

TEST_F(AppBootstrapTest, LaunchRunsEveryStepBeforeEnteringTheLoginState) {
    SceneEntryProbe probe;
    // Registered before the launch because the event comes during it, and removed after it because
    // the probe is a local object.
    EventCenter::AddListener(EventId::Themes_InitThemeData, &probe, &SceneEntryProbe::OnThemes);
    AppBootstrap::Launch();
    EventCenter::RemoveListener(EventId::Themes_InitThemeData, &probe, &SceneEntryProbe::OnThemes);

    EXPECT_TRUE(probe.logReady);
    EXPECT_TRUE(probe.recordsSaved);  // a first run: defaults written at once
    EXPECT_TRUE(probe.uiReady);
    EXPECT_TRUE(probe.facadesRegistered);
    EXPECT_EQ(probe.tweens, AppBootstrap::TweenCapacity);
    EXPECT_EQ(probe.sequences, AppBootstrap::SequenceCapacity);
    // Stops here on null, because the next lines use the pointer.
    ASSERT_NE(AppBootstrap::Scenes(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoginSceneState>(AppBootstrap::Scenes()->CurrentState()), nullptr);
    EXPECT_EQ(AppBootstrap::Scenes()->CurrentSceneName(), std::nullopt);
    // The main record was bound before the load: a new player's state, not the record's own zeros.
    EXPECT_EQ(MainUserState::LevelCounter, 1);
    EXPECT_FALSE(MainUserState::Cohort.empty());
    EXPECT_NE(plat::mvc::Facade::GetInstance().RetrieveProxy(GameProxy::NAME), nullptr);
}

TEST_F(AppBootstrapTest, TheRegistryHoldsTheElevenFacadesInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& slot : ModuleRegistry::Slots()) names.push_back(slot.name);
    // The strings are lookup keys for Retrieve and must match character by character, unusual
    // spellings included.
    EXPECT_EQ(names, (std::vector<std::string>{"ADFacade", "LoginViewFacade", "MainViewFaced", "GeneralPromptFacade",
                                               "SettingFacade", "FinishedFacade", "ThemesFacade", "ShopFacade",
                                               "LoadingFacade", "GameFacade", "StroyFacade"}));
    ModuleRegistry::Instance().Init();
    for (const auto& slot : ModuleRegistry::Slots()) {
        const auto facade = ModuleRegistryBase::Retrieve(slot.name);
        // A slot may have no factory; it keeps its place in the list, but looking it up gives
        // null.
        EXPECT_EQ(facade != nullptr, slot.create != nullptr) << slot.name;
        if (facade) {
            EXPECT_EQ(facade->Name(), slot.name);
        }
    }
}

// A pause saves every record and then tells the game; a resume only tells it.
struct PauseProbe {
    std::vector<std::string> seen;
    void OnPause(bool paused) {
        // Checks the file while the event is being delivered, so the suffix appears only if the
        // save came before the broadcast.
        seen.push_back(std::string(paused ? "paused" : "resumed") + (fs::exists(RecordFile("MainViewData")) ? " saved" : ""));
    }
};

TEST_F(AppBootstrapTest, TheLauncherSavesOnPauseAndTellsTheGameOnPauseAndResume) {
    auto launcher = plat::engine::SceneObject::Create(GameLauncher::TypeName);
    launcher->AddComponent<GameLauncher>();
    Frame();  // the engine starts the launcher: the whole start-up runs
    // The launcher records a start-up failure, so it is asked for first. The records must be
    // loaded too, because a pause does not save records that were never read.
    ASSERT_FALSE(GameLauncher::StartupFailure());
    ASSERT_TRUE(AppBootstrap::IsUserDataLoaded());

    PauseProbe probe;
    EventCenter::AddListener(EventId::ApplicationPause, &probe, &PauseProbe::OnPause);
    // The launch has already written this file. Deleting it before each call means its presence
    // proves a save during that call.
    fs::remove(RecordFile("MainViewData"));
    plat::engine::Engine::SetPaused(true);
    fs::remove(RecordFile("MainViewData"));
    plat::engine::Engine::SetPaused(false);
    EventCenter::RemoveListener(EventId::ApplicationPause, &probe, &PauseProbe::OnPause);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"paused saved", "resumed"}));
}

TEST_F(AppBootstrapTest, RecordsAreNeverWrittenBeforeTheyWereRead) {
    fs::create_directories(gametest::DataFolder() / "UserData");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call.
    std::ofstream(RecordFile("MainViewData")) << R"({"LevelCounter":42})";
    AppBootstrap::SaveUserData();  // a start-up that failed before loading goes down this way
    AppBootstrap::Shutdown();
    std::ifstream in(RecordFile("MainViewData"));
    // Compares the whole text: writing the defaults over it would lose the player's level 42.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"LevelCounter":42})");
    EXPECT_FALSE(fs::exists(RecordFile("SettingData")));
}

}  // namespace
