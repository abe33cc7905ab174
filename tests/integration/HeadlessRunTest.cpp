#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include "integration/GameRun.h"

using gametest::GameRun;
namespace fs = std::filesystem;

namespace {

// The width and height a PNG file's header gives; (0, 0) when it is no PNG file.
std::pair<int, int> PngSize(const fs::path& path) {
    std::ifstream png(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!png.read(reinterpret_cast<char*>(header), sizeof header) || std::string(header + 1, header + 4) != "PNG")
        return {0, 0};
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

}  // namespace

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

// Started where there is no display, with nothing that would end the run, the game plays its short tour in a
// fresh folder of its own, never the player's data folder: one line and one screenshot per screen, in order,
// and three levels' progress in the tour's saves.
TEST_F(GameRun, WithoutADisplayOrALimitItPlaysTheShortTourInAFolderOfItsOwn) {
    const auto r = Run(Content(), "TMPDIR='" + folder.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
    const std::vector<std::string> screens = {"login",   "main",     "level-1", "finish-1", "level-2", "finish-2",
                                              "level-3", "finish-3", "home",    "collection", "shop"};
    std::vector<fs::path> shots;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tour: ", 0) == 0) shots.emplace_back(line.substr(line.rfind(": ") + 2));
    ASSERT_EQ(shots.size(), screens.size()) << r.output;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string name = shots[i].filename().string();
        EXPECT_NE(name.find(screens[i]), std::string::npos) << "step " << i + 1 << ": " << name;
        EXPECT_EQ(PngSize(shots[i]), std::make_pair(1080, 1920)) << shots[i];
        EXPECT_EQ(shots[i].parent_path(), shots[0].parent_path()) << "one folder holds them all";
    }
    EXPECT_NE(r.output.find(shots[0].parent_path().string()), std::string::npos) << "the folder is named";

    EXPECT_FALSE(fs::exists(folder / ".local" / "share" / "Seekpix")) << "the player's data folder is left alone";
    const fs::path tourFolder = shots[0].parent_path().parent_path();
    EXPECT_EQ(tourFolder.parent_path(), folder) << "a fresh folder in the temporary folder";
    std::ifstream saved(tourFolder / "data" / "UserData" / "MainViewData.json");
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"LevelCounter\":4"), std::string::npos) << text;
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

    // A screenshot renders the frame offscreen at the design size and saves it as PNG. A script runs headless
    // even where a display is named: it drives the virtual clock and pointer, which a window does not have.
    r = Run("--script '" + WriteScript("screenshot first\n").string() + "' --screenshot-dir '" +
                (folder / "shots").string() + "' " + Common(),
            "DISPLAY=:7357");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(PngSize(folder / "shots" / "first.png"), std::make_pair(1080, 1920)) << r.output;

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

// Every file under the folder, by its path relative to it, with its bytes.
static std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Two headless runs with one seed are the same run, byte for byte, in everything they leave in the data
// folder: every screenshot, every saved record (the default user name and the cohort are drawn, the ad
// counters' day stamp is read off the clock), the log with its times and its file name, and the analytics
// lines with theirs (the test ad network's fill, latency and revenue are drawn). The seeded clock starts at
// a fixed instant, so this holds whenever and in whatever time zone the runs take place. Another seed draws
// another run.
TEST_F(GameRun, SeededRunsRepeatBitForBitInEverythingTheyWrite) {
    const fs::path script = WriteScript("wait 30 frames\nscreenshot a\ntap 540 1500\nwait 60 frames\nscreenshot b\n");
    struct Case {
        const char* name;
        std::string arguments;
        std::size_t atLeastFiles;
    } cases[] = {
        {"script", "--script '" + script.string() + "' --screenshot-dir '{data}/shots'", 2 + 4 + 1},
        {"autoplay", "--autoplay 3", 4 + 1 + 3},
    };
    for (const auto& c : cases) {
        auto run = [&](const std::string& name, int seed, const char* zone) {
            const fs::path data = folder / (std::string(c.name) + "-" + name);
            std::string arguments = c.arguments;
            if (const auto at = arguments.find("{data}"); at != std::string::npos)
                arguments.replace(at, 6, data.string());
            const auto r = Run("--headless --seed " + std::to_string(seed) + " --check-events " + Content() +
                                   "--data-dir '" + data.string() + "' " + arguments,
                               std::string("TZ=") + zone);
            EXPECT_EQ(r.status, 0) << c.name << ": " << r.output;
            return FilesUnder(data);
        };
        const auto first = run("first", 4242, "UTC0"), second = run("second", 4242, "JST-9"),
                   other = run("other", 4243, "UTC0");
        EXPECT_GE(first.size(), c.atLeastFiles) << c.name;
        ASSERT_EQ(first.size(), second.size()) << c.name;
        for (const auto& [path, bytes] : first) {
            const auto twin = second.find(path);
            ASSERT_NE(twin, second.end()) << c.name << ": " << path;
            EXPECT_TRUE(bytes == twin->second) << c.name << ": " << path << " differs";
        }
        const std::string settings = first.at("UserData/SettingData.json");
        EXPECT_NE(settings.find("\"UserName\":\"Player"), std::string::npos) << settings;
        EXPECT_NE(other.at("UserData/SettingData.json"), settings) << c.name;
    }
}
