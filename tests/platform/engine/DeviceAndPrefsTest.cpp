/*
 * Checks the services that stand between the game and the device: machine figures, screen size,
 * vibration, network reachability and saved preferences. The first group follows one pattern, in
 * which an override replaces the machine's answer until it is cleared. The preference tests use a
 * folder of their own and go through save, reset and read, where the reset forgets the values in
 * memory so that the next read has to come from the file. They also cover damaged files and a
 * write that fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "support/DiskLimits.h"

using namespace plat::engine;

namespace {

class Prefs : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("seekpix-prefs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        // Comes after the path is set, so that the first access reads from the new folder and not
        // from values an earlier test left in memory.
        PlayerPrefs::Reset();
    }
    void TearDown() override {
        PlayerPrefs::Reset();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }
    std::filesystem::path folder;
};

}  // namespace

TEST(SystemInfo, ReadsPlausibleFiguresFromTheMachine) {
    const DeviceFigures f = SystemInfo::ReadMachine();
    EXPECT_GE(f.processorCount, 1);
    EXPECT_GT(f.systemMemorySize, 64);
    EXPECT_GE(f.processorFrequency, 0);  // some virtual machines report no clock at all

    SystemInfo::SetOverride(DeviceFigures{8, 8000, 2000});
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 8000);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2000);
    // Clearing the override brings back the machine's own figures, here the processor count read
    // at the start.
    SystemInfo::SetOverride(std::nullopt);
    EXPECT_EQ(SystemInfo::processorCount(), f.processorCount);
}

TEST(Screen, SafeAreaFollowsTheScreenUntilSet) {
    Screen::Reset();
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 96, 1080, 2244});
    // An area that was set explicitly is kept when the size changes. Before that, the area is the
    // whole screen.
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 96, 1080, 2244}));
    Screen::Reset();
}

TEST(Handheld, EveryVibrationIsCountedAndDrivesTheInstalledDeviceWhichMayFail) {
    Handheld::Reset();
    Handheld::Vibrate();
    int felt = 0;
    Handheld::SetVibrator([&] {
        ++felt;
        // The second call to the device fails. The exception must not leave Vibrate, and the
        // device must still be called the third time.
        if (felt == 2) throw std::runtime_error("the device went away");
    });
    Handheld::Vibrate();
    Handheld::Vibrate();
    Handheld::Vibrate();
    Handheld::SetVibrator(nullptr);
    Handheld::Vibrate();
    // One vibration before the device is installed, three with it and one after it is removed make
    // 5. The device itself felt the middle three, the failed one included.
    EXPECT_EQ(Handheld::vibrationCount(), 5);
    EXPECT_EQ(felt, 3);
    Handheld::Reset();
}

TEST_F(Prefs, ValuesSurviveASaveAndReloadKeepingTheirKinds) {
    PlayerPrefs::SetInt("MusicOn", 1);
    PlayerPrefs::SetFloat("Volume", 2.0f);  // whole, still a float
    // The line break and the quotes have to be escaped in the file and come back unchanged.
    PlayerPrefs::SetString("Name", "Ann\n\"A\"");
    PlayerPrefs::SetInt("Gone", 5);
    PlayerPrefs::DeleteKey("Gone");
    PlayerPrefs::Save();

    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);  // another kind reads as the default
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann\n\"A\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(PlayerPrefs::GetString("Missing", "d"), "d");
}

TEST_F(Prefs, UnsavedChangesAreSavedAtShutdown) {
    PlayerPrefs::SetInt("MusicOn", 0);
    Engine::Shutdown();
    // Drops the values in memory, so the key can be found only if the shutdown wrote it to the
    // file.
    PlayerPrefs::Reset();
    EXPECT_TRUE(PlayerPrefs::HasKey("MusicOn"));
}

// A file that is not what Save writes is moved aside before anything can overwrite it, and whatever could be
// read from it stays in use.
TEST_F(Prefs, ADamagedFileIsSetAsideAndTheNextSaveLeavesItWhole) {
    // The texts range from cut off or empty to well-formed JSON of the wrong shape: a list at the
    // top, an unknown or missing group, a value or group of the wrong type. Where the ints can
    // still be read, MusicOn must survive.
    struct Case {
        const char* text;
        bool musicKept;  // the int MusicOn = 0 could still be read
    } cases[] = {
        {R"({"ints": {"MusicOn": )", false},
        {R"([1, 2])", false},
        {R"({"ints": {"MusicOn": 0}, "flo`ts": {"Volume": 0.5}, "strings": {}})", true},
        {R"({"ints": {"MusicOn": 0}, "floats": {"Volume": "x"}, "strings": {}})", true},
        {R"({"ints": {"MusicOn": 0}, "floats": {}})", true},
        {R"({"ints": {"MusicOn": 0}, "floats": [], "strings": {}})", true},
        {"", false},
    };
    const auto path = folder / PlayerPrefs::FileName;
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before it is read.
        std::ofstream(path, std::ios::binary) << c.text;
        PlayerPrefs::Reset();
        log.clear();
        // The first access after the reset loads the file, which is when the single warning is
        // logged.
        EXPECT_EQ(PlayerPrefs::HasKey("MusicOn"), c.musicKept) << c.text;
        EXPECT_EQ(Count(LogType::Warning), 1) << c.text;
        PlayerPrefs::SetInt("Other", 1);
        PlayerPrefs::Save();
        std::ifstream kept(path.string() + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), c.text);
        PlayerPrefs::Reset();
        EXPECT_EQ(PlayerPrefs::GetInt("Other"), 1) << "the new file is whole: " << c.text;
        // Still one warning after the reload: the file written by Save reads without complaint.
        EXPECT_EQ(Count(LogType::Warning), 1) << c.text;
    }
}

TEST_F(Prefs, TheFileIsPrivateAndAFullDiskLeavesTheOldFileAndNoTemporaryOne) {
    // With no mask the process withholds no permission bits, so the private modes checked below
    // must come from the saving code itself.
    const mode_t before = ::umask(0);
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::Save();
    ::umask(before);
    const auto path = folder / PlayerPrefs::FileName;
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    PlayerPrefs::SetString("Name", std::string(4096, 'x'));
    {
        // The 4096 characters cannot fit into 100 bytes, so this save fails partway. The block
        // limits how long the restriction lasts.
        const disktest::FileSizeLimit full(100);
        PlayerPrefs::Save();
    }
    EXPECT_EQ(Count(LogType::Error), 1);
    // A single entry in the folder is the old file; a temporary one left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
}

TEST(Application, ReachabilityComesFromTheMachineUnlessFixed) {
    const NetworkReachability machine = Application::internetReachability();
    EXPECT_TRUE(machine == NetworkReachability::NotReachable ||
                machine == NetworkReachability::ReachableViaCarrierDataNetwork ||
                machine == NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Without the override the answer comes from the machine again.
    Application::SetInternetReachabilityOverride(std::nullopt);
    EXPECT_EQ(Application::internetReachability(), machine);
}
