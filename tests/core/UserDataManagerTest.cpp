/*
 * Drives UserDataManager over real files in a temporary folder made for the running test. The
 * fixture registers five records, and resetting their static state between two loads imitates a
 * restart, so values seen afterwards must come from disk. Results are checked in three places: the
 * files, the running values in GameSettings and FakeMainState, and the shared journal of record
 * calls. File trouble shows up as a copy kept beside the original, a logged warning or an
 * IOException, depending on the case.
 */
#include "core/userdata/UserDataManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>

#include "core/userdata/GameSettings.h"
#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "core/userdata/UserDataRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "core/UserDataTestRecords.h"

namespace seekpix {
namespace {

namespace fs = std::filesystem;
using testing::Journal;
using testing::TestADData;
using testing::TestBeautyData;
using testing::TestShopData;

// A small stand-in for the main user state that the main record saves.
struct FakeMainState {
    static inline int LevelCounter = 0;
    static inline std::vector<UserResItem> Resources;
    // The record last applied or collected. Saving reuses it, so members that this struct does not
    // mirror, such as RevenueTotal, pass from a load to the next save.
    static inline std::shared_ptr<MainViewData> Record;

    // Hands MainViewData the three callbacks through which it reaches this state. They capture
    // nothing and work on the static members, so Reset must run between tests or one test's values
    // would show in the next.
    static void Bind() {
        MainViewData::Bind({
            .InitDefaults =
                [] {
                    Journal().push_back("defaults:MainViewData");
                    LevelCounter = 1;
                    Resources = {{4010001, 0}, {4010002, 1}};
                },
            .ToData =
                [] {
                    Journal().push_back("save:MainViewData");
                    // After Reset there is no record yet, so the first save creates one and later
                    // saves update it.
                    if (!Record) Record = std::make_shared<MainViewData>();
                    Record->LevelCounter = LevelCounter;
                    Record->ResList = Resources;
                    Record->Cohort = "B";
                    return Record;
                },
            .FromData =
                [](const std::shared_ptr<MainViewData>& data) {
                    Journal().push_back("apply:MainViewData");
                    Record = data;
                    LevelCounter = data->LevelCounter;
                    Resources = data->ResList;
                },
        });
    }
    static void Reset() {
        LevelCounter = 0;
        Resources.clear();
        Record.reset();
    }
};

// Reads in binary mode so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The parent folder must exist already, because a stream that fails to
// open drops the text without an error.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class UserDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps the folders of test runs apart that share the machine's temporary folder.
        root_ = fs::path(::testing::TempDir()) /
                ("userdata-" + std::to_string(::getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The save folder is named here but not created, since creating it is the manager's task
        // in the first-run test.
        saveDir_ = root_ / "UserData";
        ResetProcessState();
        FakeMainState::Bind();
    }
    void TearDown() override {
        // Unbinds the callbacks, so MainViewData no longer reaches into FakeMainState once the
        // test is over.
        MainViewData::Bind({});
        fs::remove_all(root_);
    }

    // What a new process starts from: class defaults everywhere.
    static void ResetProcessState() {
        Journal().clear();
        GameSettings::RestoreClassDefaults();
        FakeMainState::Reset();
        // Fresh objects replace the shared instances, so no member value from before the simulated
        // restart can survive in memory.
        MainViewData::Instance() = std::make_shared<MainViewData>();
        SettingData::Instance() = std::make_shared<SettingData>();
        TestBeautyData::Instance() = std::make_shared<TestBeautyData>();
        TestADData::Instance() = std::make_shared<TestADData>();
        TestShopData::Instance() = std::make_shared<TestShopData>();
    }

    // Listed out of order on purpose: priority must bring the three -1 records first, keeping the found
    // order within each priority.
    std::unique_ptr<UserDataManager> MakeManager() {
        // The registry is shared by the whole process. It is emptied before listing, to drop
        // earlier entries, and again after the manager is built, so that this list does not leak
        // into other code.
        UserDataRegistry::Clear();
        UserDataRegistry::Add<TestBeautyData>();
        UserDataRegistry::Add<MainViewData>();
        UserDataRegistry::Add<TestADData>();
        UserDataRegistry::Add<SettingData>();
        UserDataRegistry::Add<TestShopData>();
        UserDataRegistry::Add<MainViewData>();  // a second listing keeps the first place
        // The {0} in the path stands for the record's file name: SettingData is stored as
        // UserData/SettingData.json below the test's root.
        auto manager = std::make_unique<UserDataManager>((saveDir_ / "{0}.json").string(), UserDataRegistry::Found());
        UserDataRegistry::Clear();
        return manager;
    }

    fs::path FileOf(const std::string& name) const { return saveDir_ / (name + ".json"); }

    // A first run, then a new process over the same files.
    std::unique_ptr<UserDataManager> FirstRunThenRestart() {
        // The first manager lives just for this statement; its files stay on disk for the one
        // returned below.
        MakeManager()->LoadAll();
        ResetProcessState();
        return MakeManager();
    }

    fs::path root_;
    fs::path saveDir_;
};

// SettingData is registered after UserADData but comes before it here because of its priority. The
// other records keep the order in which they were registered.
const std::vector<std::string> kRecordOrder = {"BeautyUserData", "MainViewData", "SettingData", "UserADData",
                                               "UserShopData"};

TEST_F(UserDataManagerTest, FirstRunCreatesTheDirectoryAndWritesEveryRecordInPriorityOrder) {
    auto manager = MakeManager();
    EXPECT_EQ(manager->SaveDirectory(), saveDir_.string());
    std::vector<std::string> names;
    for (const auto& record : manager->Records()) names.push_back(record->Name());
    EXPECT_EQ(names, kRecordOrder);

    manager->LoadAll();

    // The journal shows two passes: defaults for the records first, and saving after that.
    // SettingData takes part too but writes no journal entries, so it is absent from this list.
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "defaults:BeautyUserData", "defaults:MainViewData", "defaults:UserADData",
                             "defaults:UserShopData", "save:BeautyUserData", "save:MainViewData",
                             "save:UserADData", "save:UserShopData"}));
    for (const auto& name : kRecordOrder) EXPECT_TRUE(fs::exists(FileOf(name))) << name;
    EXPECT_EQ(ReadFile(FileOf("MainViewData")),
              R"({"LevelCounter":1,"StatCount1":0,"StatCount2":0,"RevenueTotal":0.0,"OnceFlag":false,)"
              R"("FirstReadySent":false,"ResList":[{"ResID":4010001,"ResNum":0},{"ResID":4010002,"ResNum":1}],)"
              R"("Cohort":"B"})");
    const std::string settings = ReadFile(FileOf("SettingData"));
    // The number in the user name is random, so the text is matched by pattern. Language is 10
    // here because a first run saves the running values of GameSettings, not the 0 from the
    // record's constructor.
    EXPECT_TRUE(std::regex_match(settings,
                                 std::regex(R"(\{"MusicOn":true,"SoundOn":true,"Language":10,"IntSetting":0,)"
                                            R"("UserName":"Player\d{4}","VibrationOn":true,"Option4On":true\})")))
        << settings;
    EXPECT_EQ(ReadFile(FileOf("UserShopData")), R"({"Counter":0,"Ids":[]})");
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(saveDir_)) EXPECT_EQ(entry.path().extension(), ".json");
}

TEST_F(UserDataManagerTest, SettingsSurviveARestart) {
    auto manager = MakeManager();
    manager->LoadAll();
    GameSettings::SetMusic(false);
    GameSettings::SetSound(true);
    GameSettings::SetLanguage(6);
    GameSettings::SetOption4(false);
    GameSettings::SetUserName("Ada");
    GameSettings::SetIntSetting(7);
    manager->SaveAll();

    // Puts the running values back to their defaults, so the checks below can pass just by reading
    // the files.
    ResetProcessState();
    MakeManager()->LoadAll();

    EXPECT_FALSE(GameSettings::MusicOn);
    EXPECT_TRUE(GameSettings::SoundOn);
    EXPECT_TRUE(GameSettings::VibrationOn);
    EXPECT_FALSE(GameSettings::Option4On);
    EXPECT_EQ(GameSettings::Language, 6);
    EXPECT_EQ(GameSettings::UserName, "Ada");
    EXPECT_EQ(GameSettings::IntSetting, 7);
    ASSERT_TRUE(GameSettings::Record);
    // Compares pointers: after a load, GameSettings must hold the very object that
    // SettingData::Instance returns, not an equal copy.
    EXPECT_EQ(GameSettings::Record, SettingData::Instance());
    // The reset emptied the journal, so these entries come from the second load alone. Existing
    // files lead to apply calls, with no defaults given and nothing saved.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"apply:BeautyUserData", "apply:MainViewData",
                                                   "apply:UserADData", "apply:UserShopData"}));
}

TEST_F(UserDataManagerTest, ASettingsFileWithoutUserNameGetsAGeneratedOneThatTheNextSaveWrites) {
    auto manager = FirstRunThenRestart();
    WriteFile(FileOf("SettingData"), R"({"MusicOn":false,"SoundOn":true})");

    manager->LoadAll();

    EXPECT_TRUE(std::regex_match(GameSettings::UserName, std::regex(R"(Player\d{4})"))) << GameSettings::UserName;
    EXPECT_FALSE(GameSettings::MusicOn);
    // Members the file lacks keep the record's constructor defaults.
    EXPECT_TRUE(GameSettings::VibrationOn);
    // A file that exists but lacks Language yields the record's 0, whereas a missing file leaves
    // the class default of 10, as the next test shows.
    EXPECT_EQ(GameSettings::Language, 0);
    manager->SaveAll();
    EXPECT_NE(ReadFile(FileOf("SettingData")).find("\"UserName\":\"" + GameSettings::UserName + "\""),
              std::string::npos);
}

TEST_F(UserDataManagerTest, AMissingSettingsFileKeepsTheClassDefaultsUntilTheNextSave) {
    auto manager = FirstRunThenRestart();
    GameSettings::SetMusic(false);  // no earlier load had changed the running values
    GameSettings::RestoreClassDefaults();
    // The other four files stay, so the next load is not a first run.
    fs::remove(FileOf("SettingData"));

    manager->LoadAll();
    EXPECT_TRUE(GameSettings::MusicOn && GameSettings::SoundOn && GameSettings::VibrationOn &&
                GameSettings::Option4On);
    EXPECT_EQ(GameSettings::Language, GameSettings::EnglishLanguage);
    // Loading does not write the missing file back; that is left to the next save.
    EXPECT_FALSE(fs::exists(FileOf("SettingData")));

    manager->SaveAll();
    EXPECT_NE(ReadFile(FileOf("SettingData")).find(R"("Language":10)"), std::string::npos);
}

// Every way a settings file can be unusable: the file is kept aside byte for byte, the record starts from
// its defaults at once, the player's other records load as saved, and the next save writes a good file
// without touching the kept copy.
TEST_F(UserDataManagerTest, AnUnusableFileIsKeptAsideAndTheOtherRecordsSurvive) {
    // These values differ from the defaults, so a half-applied file would show up in the checks on
    // MusicOn and Language.
    const std::string good = R"({"MusicOn":false,"SoundOn":false,"Language":6,"IntSetting":3,"UserName":"Ada",)"
                             R"("VibrationOn":false,"Option4On":false})";
    // Some cases are nearly readable. One byte short lacks just the closing brace, and two objects
    // begins with a complete record, so trailing text must be noticed. 4294967296 is 2 to the
    // power 32, which would turn into 0 if it were cut to 32 bits. The binary case passes its
    // length of 4 because its first byte is zero and would otherwise end the string.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank", " \n\t"},
        {"null", "null"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"half-written: one byte short", good.substr(0, good.size() - 1)},
        {"not JSON", "MusicOn=false"},
        {"binary garbage", std::string("\x00\xff\x7f{", 4)},
        {"an array", "[true,false]"},
        {"a number", "42"},
        {"a member of the wrong kind", R"({"MusicOn":"no"})"},
        {"a list of the wrong kind", R"({"UserName":["Ada"]})"},
        {"an int out of range", R"({"Language":4294967296})"},
        {"a fraction for an int", R"({"IntSetting":1.5})"},
        {"two objects", good + good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty folder, so the kept copy gets the plain .damaged name; with an
        // older copy present it would get a number.
        fs::remove_all(saveDir_);
        auto manager = MakeManager();
        manager->LoadAll();
        // 17 differs from the default of 1, so finding it again after the load proves that the
        // main record came from its own file.
        FakeMainState::LevelCounter = 17;
        manager->SaveAll();
        ResetProcessState();

        WriteFile(FileOf("SettingData"), c.text);
        manager->LoadAll();

        EXPECT_EQ(FakeMainState::LevelCounter, 17);
        EXPECT_TRUE(GameSettings::MusicOn);
        EXPECT_EQ(GameSettings::Language, GameSettings::EnglishLanguage);
        ASSERT_TRUE(SettingData::Instance());
        // The bad file is moved, not copied, which leaves its normal name free for the next save.
        EXPECT_FALSE(fs::exists(FileOf("SettingData")));
        const fs::path kept = saveDir_ / "SettingData.json.damaged";
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(ReadFile(kept), c.text);

        manager->SaveAll();
        EXPECT_NE(ReadFile(FileOf("SettingData")).find(R"("MusicOn":true)"), std::string::npos);
        // The save writes a new SettingData.json and must leave the kept copy as it was.
        EXPECT_EQ(ReadFile(kept), c.text);
    }
}

// One damaged member name makes that member read its default; the next save would make the loss permanent.
// So a file whose names differ from the record's still loads, but its names are reported and a copy of it is
// kept before the next save replaces it. A file of an earlier version, lacking members added since, is the
// same case and loads with defaults for them.
TEST_F(UserDataManagerTest, AFileWhoseMemberNamesDifferLoadsAndKeepsACopyNamingThem) {
    const std::string main = R"({"LevelCounter":9,"StatCount1":0,"StatCount2":0,"RevenueTotal":0.0,"OnceFlag":false,)"
                             R"("FirstReadySent":false,"ResList":[{"ResID":4010001,"ResNum":250}],"Cohort":"B"})";
    // Swaps the first occurrence of a piece of the good text for another. The piece must occur in
    // the text: otherwise find returns npos and replace throws out_of_range.
    const auto damage = [&](const std::string& from, const std::string& to) {
        std::string text = main;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A renamed member counts twice, as one name missing and one unknown, so both are expected in
    // the warning. Names inside a list carry their position, as in ResList[0].ResID. With its name
    // damaged, the level counter reads 0, the record's own default, and not the 1 that
    // InitDefaults gives a new player.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> named;  // in the warning
        // What the main state must hold after the load: its level counter and the amount in its
        // first resource entry.
        int levelCounter, gold;
    } cases[] = {
        {"a flipped bit in the level counter's name", damage("LevelCounter", "LevelCou~ter"),
         {"LevelCounter", "LevelCou~ter"}, 0, 250},
        {"a flipped bit inside a resource entry", damage("ResID", "ResIL"), {"ResList[0].ResID", "ResList[0].ResIL"}, 9, 250},
        {"a file of a version without the cohort", damage(R"(,"Cohort":"B")", ""), {"Cohort"}, 9, 250},
    };
    std::vector<std::string> warnings;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& m, const std::string&, plat::engine::LogType t) {
            if (t == plat::engine::LogType::Warning) warnings.push_back(m);
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(saveDir_);
        auto manager = FirstRunThenRestart();
        WriteFile(FileOf("MainViewData"), c.text);
        // Drops anything logged while the files were set up, so the single warning expected below
        // belongs to this load.
        warnings.clear();
        manager->LoadAll();

        EXPECT_EQ(FakeMainState::LevelCounter, c.levelCounter);
        ASSERT_FALSE(FakeMainState::Resources.empty());
        EXPECT_EQ(FakeMainState::Resources[0].ResNum, c.gold);
        ASSERT_EQ(warnings.size(), 1u);
        for (const auto& name : c.named) EXPECT_NE(warnings[0].find(name), std::string::npos) << warnings[0];
        const fs::path kept = saveDir_ / "MainViewData.json.mismatched";
        EXPECT_NE(warnings[0].find(kept.string()), std::string::npos) << warnings[0];
        // The copy must exist right after the load, before a save gets the chance to replace the
        // original.
        EXPECT_EQ(ReadFile(kept), c.text);

        manager->SaveAll();
        EXPECT_EQ(ReadFile(kept), c.text);
        ResetProcessState();
        warnings.clear();
        MakeManager()->LoadAll();
        // The streamed message is evaluated just when the check fails, and then the list has a
        // first entry to show.
        EXPECT_TRUE(warnings.empty()) << "the saved file names every member: " << warnings[0];
    }
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
}

TEST_F(UserDataManagerTest, TheSaveFolderAndFilesArePrivateWhateverTheUmask) {
    // With a umask of 0 the system takes no permission bits away, so the modes seen below are the
    // ones the manager asked for. The mask belongs to the whole process and is put back right
    // after the load.
    const mode_t before = ::umask(0);
    MakeManager()->LoadAll();
    ::umask(before);
    EXPECT_EQ(fs::status(saveDir_).permissions(), fs::perms::owner_all);
    for (const auto& name : kRecordOrder)
        EXPECT_EQ(fs::status(FileOf(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;

    // A folder an earlier version made open is made private at the next start.
    fs::permissions(saveDir_, fs::perms::all);
    // Resets the state so that the second load acts as a new start over the folder just opened to
    // everyone.
    ResetProcessState();
    MakeManager()->LoadAll();
    EXPECT_EQ(fs::status(saveDir_).permissions(), fs::perms::owner_all);
}

TEST_F(UserDataManagerTest, ADamagedMainRecordGivesANewPlayersDefaultsAndKeepsEveryEarlierCopy) {
    auto manager = FirstRunThenRestart();
    WriteFile(FileOf("MainViewData"), R"({"LevelCounter":)");
    manager->LoadAll();
    // The first load moved the damaged file away, so this one takes the free name. Its copy finds
    // .damaged already in use and is kept as .damaged-2, leaving the earlier copy untouched.
    WriteFile(FileOf("MainViewData"), R"({"LevelCounter":[)");
    manager->LoadAll();

    // 1 is the value from InitDefaults, which shows that a new player's defaults were given and
    // not the record's constructor value of 0.
    EXPECT_EQ(FakeMainState::LevelCounter, 1);
    EXPECT_EQ(ReadFile(saveDir_ / "MainViewData.json.damaged"), R"({"LevelCounter":)");
    EXPECT_EQ(ReadFile(saveDir_ / "MainViewData.json.damaged-2"), R"({"LevelCounter":[)");
}

TEST_F(UserDataManagerTest, ALeftoverFromAnInterruptedSaveIsIgnoredAndReplaced) {
    auto manager = MakeManager();
    manager->LoadAll();
    GameSettings::SetUserName("Ada");
    manager->SaveAll();
    // Imitates a save that stopped while writing the temporary file: the text breaks off inside
    // the user name. The finished SettingData.json next to it is still complete and must be the
    // one that is read.
    WriteFile(saveDir_ / "SettingData.json.saving", R"({"UserName":"Bo)");
    ResetProcessState();

    manager->LoadAll();
    EXPECT_EQ(GameSettings::UserName, "Ada");
    manager->SaveAll();
    // The settings equal those on disk at this point, yet the save must still clear the leftover
    // away.
    EXPECT_FALSE(fs::exists(saveDir_ / "SettingData.json.saving"));
    EXPECT_EQ(GameSettings::UserName, "Ada");
}

TEST_F(UserDataManagerTest, OneRecordFailingToSaveKeepsItsOldFileAndDoesNotStopTheOthers) {
    auto manager = MakeManager();
    manager->LoadAll();
    const std::string oldSettings = ReadFile(FileOf("SettingData"));
    // The temporary file cannot be created where a directory stands, nor a directory replaced by a file.
    fs::create_directory(saveDir_ / "SettingData.json.saving");
    fs::remove(FileOf("UserADData"));
    fs::create_directory(FileOf("UserADData"));
    // Records whose files would not change are skipped by a save, so these three are given new
    // values to make their writes necessary.
    GameSettings::SetUserName("Changed");
    TestShopData::Instance()->Counter = 5;
    FakeMainState::LevelCounter = 9;

    try {
        // The exception may come just after the remaining records have been tried, and its one
        // message has to name both that failed.
        manager->SaveAll();
        ADD_FAILURE() << "a failed save must be reported";
    } catch (const plat::engine::IOException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("SettingData"), std::string::npos) << message;
        EXPECT_NE(message.find("UserADData"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadFile(FileOf("SettingData")), oldSettings);
    // UserShopData is last in the save order, behind both failing records, so its new counter
    // proves that saving went on past them.
    EXPECT_EQ(ReadFile(FileOf("UserShopData")), R"({"Counter":5,"Ids":[]})");
    EXPECT_NE(ReadFile(FileOf("MainViewData")).find(R"("LevelCounter":9)"), std::string::npos);
}

TEST_F(UserDataManagerTest, ARecordThatWouldNotReadBackIsNotWrittenOverTheLastGoodFile) {
    auto manager = MakeManager();
    manager->LoadAll();
    FakeMainState::LevelCounter = 12;
    manager->SaveAll();
    const std::string good = ReadFile(FileOf("MainViewData"));
    FakeMainState::LevelCounter = 13;
    // JSON cannot express NaN. The earlier save created this record and ToData reuses it, so the
    // value reaches the next save.
    FakeMainState::Record->RevenueTotal = std::numeric_limits<double>::quiet_NaN();

    EXPECT_THROW(manager->SaveAll(), plat::engine::IOException);
    // The file must still hold level 12 from the last good save, although the running value is
    // already 13.
    EXPECT_EQ(ReadFile(FileOf("MainViewData")), good);
    EXPECT_NE(ReadFile(FileOf("UserShopData")), "");
}

// A save replaces a file by renaming a new one over it, so a file that was written has a new inode.
TEST_F(UserDataManagerTest, SaveAllWritesOnlyTheRecordsWhoseFilesWouldChange) {
    auto manager = MakeManager();
    manager->LoadAll();
    // Takes a snapshot of the inode numbers by record name. A file that does not exist gets no
    // entry.
    const auto inodes = [&] {
        std::map<std::string, ino_t> numbers;
        for (const auto& name : kRecordOrder) {
            struct stat info {};
            if (::stat(FileOf(name).c_str(), &info) == 0) numbers[name] = info.st_ino;
        }
        return numbers;
    };
    // Compares an earlier snapshot with the files as they are now and lists the records whose
    // inode differs. A name missing from either snapshot counts as written. The result follows
    // kRecordOrder, not the order in which values were changed.
    const auto written = [&](const std::map<std::string, ino_t>& before) {
        std::vector<std::string> names;
        const auto after = inodes();
        for (const auto& name : kRecordOrder)
            if (!before.contains(name) || !after.contains(name) || before.at(name) != after.at(name)) names.push_back(name);
        return names;
    };

    // The load was a first run and has just written the files, so a save straight after it has
    // nothing to do.
    auto before = inodes();
    manager->SaveAll();
    EXPECT_EQ(written(before), std::vector<std::string>{}) << "nothing changed";

    TestShopData::Instance()->Counter = 3;
    FakeMainState::LevelCounter = 4;
    before = inodes();
    manager->SaveAll();
    EXPECT_EQ(written(before), (std::vector<std::string>{"MainViewData", "UserShopData"}));
    EXPECT_EQ(ReadFile(FileOf("UserShopData")), R"({"Counter":3,"Ids":[]})");

    // A file gone (removed, or set aside as damaged) or cut short counts as changed, whatever the record.
    fs::remove(FileOf("SettingData"));
    // Read back, this text gives the same values as the record, since Ids would be empty anyway.
    // It still differs from what a save writes, and that is enough for the file to be replaced.
    WriteFile(FileOf("UserADData"), R"({"Counter":0})");
    before = inodes();
    manager->SaveAll();
    EXPECT_EQ(written(before), (std::vector<std::string>{"SettingData", "UserADData"}));
    EXPECT_EQ(ReadFile(FileOf("UserADData")), R"({"Counter":0,"Ids":[]})");

    // A restart reads the files: saving what it read writes nothing.
    ResetProcessState();
    auto restarted = MakeManager();
    restarted->LoadAll();
    before = inodes();
    restarted->SaveAll();
    EXPECT_EQ(written(before), std::vector<std::string>{});
}

TEST_F(UserDataManagerTest, ResetAllPutsEveryRecordBackToItsDefaultsOnDisk) {
    auto manager = MakeManager();
    manager->LoadAll();
    FakeMainState::LevelCounter = 40;
    manager->SaveAll();
    // Empties the journal so that its first entry below comes from ResetAll.
    Journal().clear();

    // ResetAll gives the defaults and writes the files itself; no SaveAll follows before the file
    // is checked.
    manager->ResetAll();
    EXPECT_EQ(FakeMainState::LevelCounter, 1);
    EXPECT_NE(ReadFile(FileOf("MainViewData")).find(R"("LevelCounter":1,)"), std::string::npos);
    EXPECT_EQ(Journal().front(), "defaults:BeautyUserData");
}

TEST_F(UserDataManagerTest, GetFindsARecordByName) {
    auto manager = MakeManager();
    // Stops the test on a null result, because the next line dereferences it. An unknown name
    // gives null and no exception.
    ASSERT_NE(manager->Get(SettingData::RecordName), nullptr);
    EXPECT_EQ(manager->Get(SettingData::RecordName)->Name(), "SettingData");
    EXPECT_EQ(manager->Get("NoSuchRecord"), nullptr);
}

TEST_F(UserDataManagerTest, TheSavePathFormatRebuiltFromTheDataFolderStaysBelowThePrivateStorage) {
    const std::string previous = plat::engine::Application::persistentDataPath();
    // The private storage path is shared by the process, so the previous value is kept and put
    // back after the save below.
    plat::engine::Application::SetPersistentDataPath(root_.string());
    struct Case {
        const char* dataFolder;
        const char* folder;  // made below the private storage
    };
    // The folder name joins the last two parts of the data path with an underscore, in lower case:
    // Seekpix and Data give seekpix_data. A trailing slash changes nothing, and a part that is
    // absent leaves its side of the underscore empty.
    const Case cases[] = {
        {"/opt/Games/Seekpix/Data", "seekpix_data"},
        {"/opt/Games/Seekpix/Data/", "seekpix_data"},
        {"Data", "_data"},
        {"/srv/../..", ".._.."},  // one name, not two steps up
        {"", "_"},
    };
    for (const Case& c : cases) {
        auto manager = MakeManager();
        manager->RebuildSavePathFormat(c.dataFolder);
        const fs::path directory = root_ / c.folder / "UserData";
        EXPECT_EQ(manager->SavePathFormat(), (directory / "{0}.json").string()) << c.dataFolder;
        EXPECT_EQ(manager->SaveDirectory(), directory.string()) << c.dataFolder;
        // Going up two levels from the save folder must lead to the storage root; a data path that
        // was taken as steps upward would end elsewhere.
        EXPECT_EQ(fs::path(manager->SaveDirectory()).parent_path().parent_path(), root_) << c.dataFolder;
    }
    // The records save where the rebuilt format says.
    auto manager = MakeManager();
    manager->RebuildSavePathFormat("/opt/Games/Seekpix/Data");
    // Saves without a load before it, so the save has to create the rebuilt folder. The folder of
    // the old format must not appear.
    manager->SaveAll();
    plat::engine::Application::SetPersistentDataPath(previous);
    EXPECT_TRUE(fs::exists(root_ / "seekpix_data" / "UserData" / "SettingData.json"));
    EXPECT_FALSE(fs::exists(saveDir_));
}

// Has a Name but no static UserDataInfo, which is what the other test records take their file name
// from. The class still compiles, and the error appears when FileName is called.
class RecordWithoutAttribute : public UserData<RecordWithoutAttribute> {
public:
    static constexpr auto JsonFields() { return std::make_tuple(); }
    std::string Name() override { return "Unnamed"; }
    void SetDefaults() override {}
    void Collect() override {}
    void Apply() override {}
};

TEST_F(UserDataManagerTest, ARecordClassWithoutAttributeCannotNameItsFile) {
    RecordWithoutAttribute record;
    try {
        record.FileName();
        ADD_FAILURE() << "expected an error";
    } catch (const plat::engine::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("RecordWithoutAttribute"), std::string::npos);
    }
}

TEST_F(UserDataManagerTest, AnUnreadableFileIsReportedAndTheOtherRecordsStillLoad) {
    auto manager = FirstRunThenRestart();
    // A directory where the file should be opens but cannot be read, whoever runs the test.
    fs::remove(FileOf("UserADData"));
    fs::create_directory(FileOf("UserADData"));
    try {
        // The load has to finish the remaining records before it reports the failure.
        manager->LoadAll();
        ADD_FAILURE() << "an unreadable file must be reported";
    } catch (const plat::engine::IOException& error) {
        EXPECT_NE(std::string(error.what()).find("UserADData"), std::string::npos) << error.what();
    }
    // UserShopData follows UserADData in the load order, so its apply entry proves that loading
    // continued after the error.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "apply:UserShopData"), Journal().end());
}

}  // namespace
}  // namespace seekpix
