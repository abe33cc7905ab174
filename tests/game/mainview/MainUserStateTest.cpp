// The main user state over its saved record: a new player, what a load keeps and takes, the wallet's rules,
// the level milestones and saving the record before any exists.
#include "game/mainview/MainUserState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/userdata/MainViewData.h"
#include "core/userdata/UserDataManager.h"
#include "platform/engine/Application.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"
#include "platform/services/analytics/JsonLinesSink.h"

namespace seekpix {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, which json::parse then rejects with an
// exception, so a save that was never written fails the test.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expects one JSON document per line and throws on a line that doesn't parse. A missing file gives
// an empty vector, which the callers' size checks catch before they index into it.
std::vector<nlohmann::json> Lines(const fs::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// MainUserState keeps its values in static members, so every test begins and ends by restoring the
// class defaults. Each test also gets an empty folder of its own for saves and analytics.
class MainUserStateTest : public ::testing::Test {
protected:
    // The data path is set before the services are reset, so what they write afterwards goes to
    // this folder. A new MainViewData replaces the one from the previous test before the state is
    // bound.
    void SetUp() override {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        plat::engine::Application::SetPersistentDataPath(folder_.string());
        plat::services::AppEventsService::Reset();
        plat::services::AnalyticsService::Reset();
        MainUserState::RestoreClassDefaults();
        MainViewData::Instance() = std::make_shared<MainViewData>();
        MainUserState::Bind();
    }
    void TearDown() override {
        plat::services::AppEventsService::Reset();
        plat::services::AnalyticsService::Reset();
        MainUserState::RestoreClassDefaults();
        fs::remove_all(folder_);
    }

    // Builds a new manager on each call, holding just this one record. The record's file name
    // fills the "{0}", which gives the path that SaveFile() returns.
    UserDataManager Manager() const {
        return UserDataManager((folder_ / "UserData" / "{0}.json").string(), {UserDataInfoOf<MainViewData>()});
    }
    fs::path SaveFile() const { return folder_ / "UserData" / "MainViewData.json"; }
    void WriteSave(const std::string& text) const {
        // An ofstream does not create folders, so the parent must exist first. The stream is a
        // temporary that closes at the end of its statement, so the text is on disk before a load
        // follows.
        fs::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile()) << text;
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path folder_ = fs::temp_directory_path() / ("seekpix-mainuser-" + std::to_string(::getpid()));
};

TEST_F(MainUserStateTest, ANewPlayerStartsAtLevelOneWithNoGoldOneHintAndACohort) {
    Manager().LoadAll();  // no save folder yet: defaults, all saved at once
    EXPECT_EQ(MainUserState::LevelCounter, 1);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 0);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Prompt), 1);
    EXPECT_FALSE(MainUserState::Cohort.empty());
    EXPECT_FALSE(MainUserState::FirstReadySent);
    // Parsing the file shows that the load itself wrote the defaults, as no test code has saved
    // anything.
    const auto saved = nlohmann::json::parse(ReadFile(SaveFile()));
    EXPECT_EQ(saved["LevelCounter"], 1);
    EXPECT_EQ(saved["ResList"], nlohmann::json::parse(R"([{"ResID":4010001,"ResNum":0},{"ResID":4010002,"ResNum":1}])"));
    EXPECT_EQ(saved["Cohort"], MainUserState::Cohort);
}

TEST_F(MainUserStateTest, ALoadTakesTheSavedWalletAndAlwaysLeavesGoldAndHintsInIt) {
    // A row holds the save text and the gold, hints and cohort expected after loading it. In the
    // last row two entries share the gold id, 9 and then 12, and the later one counts; with no
    // cohort saved, "A" stays.
    struct Case {
        const char* saved;
        int gold, prompt;
        const char* cohort;
    };
    // Before each load the wallet holds 5 gold and no hint entry, and the cohort picked is "A".
    const Case cases[] = {
        {R"({"LevelCounter":4,"ResList":[],"Cohort":""})", 5, 0, "A"},           // empty list: kept, hint added
        {R"({"LevelCounter":4,"Cohort":"B"})", 5, 0, "B"},                        // no list at all
        {R"({"LevelCounter":4,"ResList":[{"ResID":4010002,"ResNum":3}]})", 0, 3, "A"},  // gold missing: 0
        {R"({"ResList":[{"ResID":4010001,"ResNum":9},{"ResID":4010001,"ResNum":12}]})", 12, 0, "A"},  // last wins
    };
    for (const Case& c : cases) {
        // Set anew for every row, since a load changes these static values and the next row would
        // otherwise start from the previous result.
        MainUserState::Resources = {{UserResourceType::Gold, 5}};
        MainUserState::Cohort = "A";
        WriteSave(c.saved);
        Manager().LoadAll();
        EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), c.gold) << c.saved;
        EXPECT_EQ(MainUserState::GetRes(UserResourceType::Prompt), c.prompt) << c.saved;
        EXPECT_EQ(MainUserState::Cohort, c.cohort) << c.saved;
        // A count of 0 alone would not show that the hint entry exists, because an absent resource
        // reads as 0 too. AddRes ignores resources the wallet does not hold, so the 2 only arrive
        // if the load added the entry.
        MainUserState::AddRes(UserResourceType::Prompt, 2);
        EXPECT_EQ(MainUserState::GetRes(UserResourceType::Prompt), c.prompt + 2) << "a reward reaches the wallet";
    }
}

TEST_F(MainUserStateTest, TheWalletNeverGoesBelowZeroNorWrapsAndIgnoresResourcesItDoesNotHold) {
    MainUserState::InitDefaults();
    MainUserState::AddRes(UserResourceType::Gold, 150);
    // 150 - 200 would be -50; the balance stops at 0.
    MainUserState::SubRes(UserResourceType::Gold, 200);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 0);
    MainUserState::AddRes(UserResourceType::Heart, 3);
    MainUserState::AddRes(UserResourceType::None, 3);
    MainUserState::SubRes(UserResourceType::Heart, 3);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Heart), 0);
    // GetRes gives 0 for a missing resource, so the size is what proves that no Heart or None
    // entry was created beside gold and hints.
    EXPECT_EQ(MainUserState::Resources.size(), 2u);
    // This is the largest 32-bit int. Adding 10 more must leave the balance there instead of
    // wrapping to a negative number.
    MainUserState::AddRes(UserResourceType::Gold, 2147483647);
    MainUserState::AddRes(UserResourceType::Gold, 10);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 2147483647);
    // Subtracting -5 would amount to adding 5, which must not push the balance past the limit
    // either.
    MainUserState::SubRes(UserResourceType::Gold, -5);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 2147483647);
}

TEST_F(MainUserStateTest, TheSecondAndTenthCompletedLevelsReportTheirMilestonesOnce) {
    plat::services::AnalyticsService::Instance().SetCollectionEnabled(true);
    MainUserState::LevelCounter = 1;
    // Eleven calls take the counter from 1 to 12. The second completes level 2 and the tenth level
    // 10; the eleventh goes beyond the last milestone to show that it isn't reported again.
    for (int level = 1; level <= 11; ++level) MainUserState::OnLevelFinished();
    EXPECT_EQ(MainUserState::LevelCounter, 12);
    // The sinks must be flushed before the files are read, or events still held in memory would be
    // missing from the lines.
    plat::services::JsonLinesSink::FlushAll();

    const auto appEvents = Lines(folder_ / "analytics" / "appevents.jsonl");
    ASSERT_EQ(appEvents.size(), 2u);
    EXPECT_EQ(appEvents[0]["name"], "level_two_complete");
    EXPECT_TRUE(appEvents[0]["params"].is_null());
    EXPECT_EQ(appEvents[1]["name"], "level_ten_complete");
    EXPECT_EQ(appEvents[1]["params"], nlohmann::json::parse(R"({"level":10})"));
    const auto analytics = Lines(folder_ / "analytics" / "analytics.jsonl");
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[0]["name"], "tutorial_complete");
    EXPECT_EQ(analytics[1]["name"], "level_up");
}

TEST_F(MainUserStateTest, SavingBeforeAnyRecordExistsCreatesItAndWritesTheState) {
    // Save goes through the test program's one user-data manager, which lists the game's records and was made
    // before any test ran: its save path, not this fixture's folder, is where the record is written.
    const fs::path file = UserDataManager::Instance().PathOf(MainViewData::UserDataInfo().FileName);
    // The shared manager's save folder may not exist yet, as this fixture only creates its own.
    fs::create_directories(file.parent_path());
    MainUserState::LevelCounter = 7;
    MainUserState::Resources = {{UserResourceType::Gold, 30}, {UserResourceType::Prompt, 2}};
    MainUserState::Cohort = "C";
    // SetUp leaves the record null even after Bind(), and the test depends on that: Save() has to
    // create it.
    ASSERT_EQ(MainUserState::Record, nullptr);
    MainUserState::Save();
    ASSERT_NE(MainUserState::Record, nullptr);
    const auto saved = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(saved["LevelCounter"], 7);
    EXPECT_EQ(saved["ResList"][0]["ResNum"], 30);
    EXPECT_EQ(saved["Cohort"], "C");
}

}  // namespace
}  // namespace seekpix
