#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "integration/GameRun.h"

using gametest::GameRun;
namespace fs = std::filesystem;

TEST_F(GameRun, HeadlessRunForTwoSecondsStopsCleanly) {
    const auto r = Run("--headless --seconds 2 " + Common());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 120 frames"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(folder / "data"));
}

TEST_F(GameRun, WithoutADisplayItRunsHeadlessAndSaysSo) {
    const auto r = Run("--frames 5 " + Common());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("stopped after 5 frames"), std::string::npos) << r.output;
}

TEST_F(GameRun, DefaultDataFolderFollowsTheXdgRules) {
    const std::string content = Content();
    auto r = Run("--frames 1 " + content);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(folder / ".local" / "share" / "Seekpix"));

    r = Run("--frames 1 " + content, "XDG_DATA_HOME='" + (folder / "xdg").string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(folder / "xdg" / "Seekpix"));
}

TEST_F(GameRun, ScriptsRunToTheirEndOrQuitAndAFailedScreenshotFailsTheRun) {
    auto r = Run("--script '" + WriteScript("tap 540 960\npause\nwait 60\nresume\nwait 10 frames\n").string() + "' " +
                 Common());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 12 frames"), std::string::npos) << r.output;

    r = Run("--seconds 100 --script '" + WriteScript("wait 3 frames\nquit\n").string() + "' " + Common());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 3 frames"), std::string::npos) << r.output;

    // A screenshot renders the frame offscreen at the design size and saves it as PNG.
    r = Run("--script '" + WriteScript("screenshot first\n").string() + "' --screenshot-dir '" +
            (folder / "shots").string() + "' " + Common());
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream png(folder / "shots" / "first.png", std::ios::binary);
    char header[24] = {};
    ASSERT_TRUE(png.read(header, sizeof header)) << r.output;
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    const auto be32 = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1920);

    // A screenshot that cannot be written fails the run, and the run says so.
    { std::ofstream blocker(folder / "not-a-folder"); }
    r = Run("--script '" + WriteScript("screenshot first\n").string() + "' --screenshot-dir '" +
            (folder / "not-a-folder").string() + "' " + Common());
    EXPECT_EQ(r.status, 1) << r.output;

    // A named object that is not on the screen fails the run, naming the script line.
    r = Run("--script '" + WriteScript("wait 2 frames # settle\ntap-ui GamePanel/hintButton\n").string() + "' " + Common());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("script line 2: tap-ui"), std::string::npos) << r.output;
}

TEST_F(GameRun, BadCommandLinesAndUnavailableOptionsStopWithAMessage) {
    struct Case {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"--bogus", "unknown option"},
        {"--seconds 0", "positive number"},
        {"--seconds abc", "positive number"},
        {"--frames -3", "positive whole number"},
        {"--data-dir", "needs a value"},
        {"--autoplay 0", "positive whole number"},
        {"--levels-dir", "needs a value"},
        {"--pictures-dir", "needs a value"},
        {"--script '/nonexistent/script.txt'", "cannot read script"},
        {"--seed -1", "whole number from 0"},
        {"--seed 12x", "whole number from 0"},
        {"--seed 18446744073709551616", "whole number from 0"},
    };
    for (const auto& c : cases) {
        const auto r = Run("--headless " + c.arguments);
        EXPECT_NE(r.status, 0) << c.arguments;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << ": " << r.output;
    }
    const auto bad = Run("--script '" + WriteScript("fly 1 2\n").string() + "' " + Common());
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("line 1"), std::string::npos) << bad.output;
}

TEST_F(GameRun, AFolderForAScriptOrAFolderWithoutContentFailsWithOneMessage) {
    fs::create_directories(folder / "empty");
    { std::ofstream file(folder / "file"); }
    const std::string data = "--headless --frames 5 --data-dir '" + (folder / "data").string() + "' ";
    struct Case {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"--content '" + (folder / "empty").string() + "'", "holds no game content"},
        {"--content '" + (folder / "file").string() + "'", "is not a folder"},
        {"--content '" + (folder / "missing").string() + "'", "does not exist"},
        {Content() + "--script '" + folder.string() + "'", "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        const auto r = Run(data + c.arguments);
        EXPECT_EQ(r.status, 1) << c.arguments << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.arguments << ": " << r.output;
    }
}

// A start-up step that throws stops the run: the exception is logged as the engine logs them, and the run
// ends with status 1 and says why, instead of running on without the services of the later steps.
TEST_F(GameRun, AStartUpThatFailsStopsTheRunWithAMessage) {
    // Content with its manifest and nothing else: the start-up's UI manager finds no UI packages.
    const std::string manifest = "assetmanifest.ab";  // the manifest bundle the packer writes
    fs::create_directories(folder / "content");
    fs::copy_file(fs::path(SEEKPIX_BINARY_DIR) / "StreamingAssets" / manifest, folder / "content" / manifest);
    const auto r = Run("--headless --seconds 5 --data-dir '" + (folder / "data").string() + "' --content '" +
                       (folder / "content").string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("the game could not start"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Exception"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("stopped after 1 frames"), std::string::npos) << r.output;
}

TEST_F(GameRun, HelpListsEveryOption) {
    const auto r = Run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--content", "--seconds", "--frames", "--script",
                               "--screenshot-dir", "--autoplay", "--seed", "--editor", "--levels-dir", "--pictures-dir",
                               "--offline", "--help"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

// A saved record's text without the one member that holds the wall-clock time: the ad counters' day stamp,
// the moment their counting day began.
static std::string WithoutWallClock(const std::string& text) {
    const std::string member = "\"DayStamp\":";
    const auto at = text.find(member);
    if (at == std::string::npos) return text;
    const auto end = text.find_first_of(",}", at);
    return text.substr(0, at + member.size()) + "0" + text.substr(end);
}

// Two headless runs with one seed are the same run: every screenshot and every saved record alike, byte for
// byte (the default user name and the cohort are drawn); a run with another seed draws another user name.
// Logs, analytics lines and the ad counters' day stamp carry the wall-clock time and are not compared.
TEST_F(GameRun, ASeededHeadlessRunRepeatsBitForBit) {
    const fs::path script = WriteScript("wait 30 frames\nscreenshot a\ntap 540 1500\nwait 60 frames\nscreenshot b\n");
    auto run = [&](const std::string& name, int seed) {
        const fs::path data = folder / name;
        const auto r = Run("--headless --seed " + std::to_string(seed) + " --check-events " + Content() +
                           "--data-dir '" + data.string() + "' --script '" + script.string() + "' --screenshot-dir '" +
                           (data / "shots").string() + "'");
        EXPECT_EQ(r.status, 0) << r.output;
        return data;
    };
    const fs::path first = run("first", 4242), second = run("second", 4242), other = run("other", 4243);
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    int compared = 0;
    for (const char* folderName : {"shots", "UserData"}) {
        ASSERT_TRUE(fs::is_directory(first / folderName)) << folderName;
        for (const auto& entry : fs::directory_iterator(first / folderName)) {
            const fs::path twin = second / folderName / entry.path().filename();
            ASSERT_TRUE(fs::exists(twin)) << twin;
            EXPECT_EQ(WithoutWallClock(read(entry.path())), WithoutWallClock(read(twin))) << entry.path().filename();
            ++compared;
        }
    }
    EXPECT_GE(compared, 4) << "two screenshots and the saved records";
    const std::string settings = read(first / "UserData" / "SettingData.json");
    EXPECT_NE(settings.find("\"UserName\":\"Player"), std::string::npos) << settings;
    EXPECT_NE(read(other / "UserData" / "SettingData.json"), settings);
}
