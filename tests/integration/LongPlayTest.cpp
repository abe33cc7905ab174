// Long play: fifty levels of seeded autoplay, with its misses, revives and retries, hints, trips home and to
// the background, run past the end of the level table, where the level counter wraps round to level 1 while
// the counter itself runs on. In the sanitizer build the run's exit is also the leak check: a leak, or any
// other sanitizer report, fails the run.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "integration/GameRun.h"

using gametest::GameRun;

TEST_F(GameRun, FiftyLevelsOfSeededAutoplayWrapRoundTheLevelTableAndEndWithNoLeak) {
    const auto r = Run("--headless --autoplay 50 --seed 1 " + Common(), "ASAN_OPTIONS=detect_leaks=1");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;

    // Each counter plays the level the counter names among the table's levels, wrapping round after the last.
    const std::regex line(R"(autoplay: level (\d+) \(counter (\d+)\))");
    int lines = 0, highest = 0, wrapped = 0;
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), line); it != std::sregex_iterator(); ++it) {
        const int level = std::stoi((*it)[1]), counter = std::stoi((*it)[2]);
        EXPECT_EQ(counter, lines + 1) << r.output;
        highest = std::max(highest, level);
        if (level < counter) {
            wrapped += level == 1 && counter == highest + 1;
            EXPECT_EQ(level, (counter - 1) % highest + 1) << "counter " << counter;
        } else {
            EXPECT_EQ(level, counter);
        }
        ++lines;
    }
    EXPECT_EQ(lines, 50) << r.output;
    EXPECT_EQ(wrapped, 1) << "the level table has fewer than 50 levels: the counter after its last plays level 1";

    std::ifstream saved(folder / "data" / "UserData" / "MainViewData.json");
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"LevelCounter\":51"), std::string::npos) << text;
}
