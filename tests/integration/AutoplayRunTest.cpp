// Autoplay plays the game as a player would, through the login's time-out, the level screens, the finish
// screens with their coins, and the interstitials in between: on a new data folder three levels leave the
// player at level 4 with the three levels' gold and the hint they started with, and the three pictures in the
// collection in completion order. With a seed it also misses, loses hearts, revives or retries and goes home.
// A level it cannot finish ends the run with the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/GameRun.h"

using gametest::GameRun;
namespace fs = std::filesystem;

namespace {

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

int Amount(const nlohmann::json& record, int resource) {
    for (const auto& entry : record["ResList"])
        if (entry["ResID"] == resource) return entry["ResNum"].get<int>();
    return -1;
}

int LinesStarting(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
        n += at == 0 || text[at - 1] == '\n';
    return n;
}

}  // namespace

TEST_F(GameRun, AutoplayOfThreeLevelsOnANewDataFolderLeavesTheirProgressSaved) {
    const auto r = Run("--headless --autoplay 3 " + Common());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(LinesStarting(r.output, "autoplay: level "), 3) << r.output;
    EXPECT_NE(r.output.find("autoplay: level 3 (counter 3): "), std::string::npos) << r.output;

    const auto main = ReadJson(folder / "data" / "UserData" / "MainViewData.json");
    ASSERT_TRUE(main.is_object()) << r.output;
    EXPECT_EQ(main["LevelCounter"], 4);
    EXPECT_EQ(Amount(main, 4010001), 90) << "30 gold for each level, every coin flight credited";
    EXPECT_EQ(Amount(main, 4010002), 1) << "no hint was used";
    const auto pictures = ReadJson(folder / "data" / "UserData" / "BeautyUserData.json");
    EXPECT_EQ(pictures["CompletedIds"], nlohmann::json::array({2010001, 2010002, 2010003}));
}

TEST_F(GameRun, SeededAutoplayMissesRevivesOrRetriesAndStillFinishesItsLevels) {
    const auto r = Run("--headless --autoplay 4 --seed 5 " + Common());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(LinesStarting(r.output, "autoplay: level "), 4) << r.output;
    int misses = 0;
    const std::regex line(R"(autoplay: level \d+ \(counter \d+\): [0-9.]+ s, \d+ taps, (\d+) misses, \d+ hints)");
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), line); it != std::sregex_iterator(); ++it)
        misses += std::stoi((*it)[1]);
    EXPECT_GE(misses, 1) << "a seeded player misses now and then: " << r.output;
    const auto main = ReadJson(folder / "data" / "UserData" / "MainViewData.json");
    EXPECT_EQ(main["LevelCounter"], 5) << r.output;
}

TEST_F(GameRun, AutoplayThatCannotFinishALevelSaysWhyAndFails) {
    // A designer's file for level 1 that puts its first item under the hint button, where no tap reaches it.
    const fs::path levels = folder / "levels";
    fs::create_directories(levels);
    auto entry = [](int id, int x, int y) {
        return R"({"Id":)" + std::to_string(id) + R"(,"Position":{"x":)" + std::to_string(x) + R"(,"y":)" +
               std::to_string(y) + R"(},"Scale":{"x":100,"y":100},"Rotation":0,"Offset":{"x":0,"y":0},"Size":{"x":60,"y":60}})";
    };
    std::ofstream(levels / "1.json") << R"({"LevelId":1001,"LeveIndex":1,"ItemList":[)" << entry(3010001, 420, -660) << ","
                                     << entry(3010002, -200, 200) << "]}";
    const auto r = Run("--headless --autoplay 1 --levels-dir '" + levels.string() + "' " + Common());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("autoplay: level 1 (counter 1): item 3010001 lies under the UI"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("hintButton"), std::string::npos) << "the reason names what covers it: " << r.output;
}
