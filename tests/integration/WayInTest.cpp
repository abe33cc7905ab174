// The way in, run as a player meets it: the game's own binary over the content the build produced.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

class WayIn : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("seekpix-wayin-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the game headless with a data folder of its own; the exit status, with its output in `output`.
    int Run(const std::string& arguments, const fs::path& data) {
        const fs::path out = folder / "output.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + folder.string() + "' '" SEEKPIX_BINARY_DIR
                                    "/app/seekpix' --headless --data-dir '" + data.string() + "' " + arguments + " > '" +
                                    out.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        std::ifstream in(out);
        std::ostringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    static nlohmann::json Read(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    // The ad table as shipped: placement id -> MaxPerDay.
    static std::map<int, int> AdRows() {
        std::map<int, int> rows;
        std::ifstream in(SEEKPIX_SOURCE_DIR "/content/tables/ADConfig.csv");
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            std::stringstream fields(line);
            std::string id, type, max;
            std::getline(fields, id, ',');
            std::getline(fields, type, ',');
            std::getline(fields, max, ',');
            rows[std::stoi(id)] = std::stoi(max);
        }
        return rows;
    }

    fs::path folder;
    std::string output;
};

// A new player who waits: after 14 s the login time-out has entered the main-view state, and every record
// registered so far holds a new player's values.
TEST_F(WayIn, ANewPlayerWhoWaitsFourteenSecondsLandsOnTheMainScreenWithANewPlayersRecords) {
    const fs::path data = folder / "data";
    ASSERT_EQ(Run("--seconds 14", data), 0) << output;

    const auto main = Read(data / "UserData" / "MainViewData.json");
    EXPECT_EQ(main["LevelCounter"], 1);
    EXPECT_EQ(main["ResList"], nlohmann::json::parse(R"([{"ResID":4010001,"ResNum":0},{"ResID":4010002,"ResNum":1}])"));
    EXPECT_TRUE(main["Cohort"].is_string() && !main["Cohort"].get<std::string>().empty()) << main;
    EXPECT_EQ(main["FirstReadySent"], true);  // the time-out entered the main-view state

    const auto ads = Read(data / "UserData" / "UserADData.json");
    EXPECT_NE(ads["DayStamp"], 0);
    const auto rows = AdRows();
    ASSERT_EQ(ads["ADDataList"].size(), rows.size()) << ads;
    for (const auto& entry : ads["ADDataList"]) {
        const int id = entry["Id"];
        ASSERT_TRUE(rows.count(id)) << id;
        EXPECT_EQ(entry["Times"], rows.at(id)) << id;
        EXPECT_EQ(entry["Count"], 0) << id;
    }
}

// The way-in script's screenshots: the login screen, the main screen, the curtain and the level, each unlike
// the one before, and the same pixels again in a second run with the same seed.
TEST_F(WayIn, TheWayInScriptShowsEachStepAndRepeatsItself) {
    const std::string script = "--seed 7 --script '" SEEKPIX_SOURCE_DIR "/content/test/way-in.script' ";
    for (const char* run : {"first", "second"}) {
        ASSERT_EQ(Run(script + "--screenshot-dir '" + (folder / run).string() + "'", folder / (std::string(run) + "-data")), 0)
            << output;
    }
    const auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string previous;
    for (const char* shot : {"way-in-1-login", "way-in-2-main", "way-in-3-curtain", "way-in-4-level"}) {
        const std::string first = bytes(folder / "first" / (std::string(shot) + ".png"));
        ASSERT_FALSE(first.empty()) << shot;
        EXPECT_TRUE(first != previous) << shot << " looks like the screenshot before it";
        EXPECT_TRUE(bytes(folder / "second" / (std::string(shot) + ".png")) == first) << shot << " differs between the runs";
        previous = first;
    }
}

}  // namespace
