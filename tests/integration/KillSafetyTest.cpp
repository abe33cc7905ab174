// Crash safety of the player's data. The game saves only at its saving moments (going to the background,
// quitting, shutting down, entering the main scene); a process killed between them loses what came after the
// last one, and nothing more. This harness starts seeded autoplay on one data folder again and again (seeded
// autoplay sends the app to the background and goes home now and then, so saving moments come often) and kills
// it with SIGKILL at random moments: in the start-up, at the login, mid-level, mid-save. After every kill each
// saved file must read as a whole record, the level counter saved must be at least what the last saving moment
// that the run reported had saved, and the next start must load every record without setting one aside, leftover
// temporary files of a save cut short included.
//
// SEEKPIX_KILLS (default 100) sets the number of kills, SEEKPIX_KILL_LEVELS (default 1) the number of levels
// played in all (a clean run after the kills plays what is left), SEEKPIX_KILL_GAME another build of the game
// (BUILD/app/seekpix, with its content in BUILD/StreamingAssets).
// The figures are printed as one line at the end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/GameRun.h"

extern char** environ;

using gametest::GameRun;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Outcome {
    bool killed = false;
    int status = -1;  // the exit status when it ended by itself
    std::string output;
};

// Starts the game with the arguments and, when killAfter is given, kills it with SIGKILL that long after the
// start unless it ended before.
Outcome Start(const std::string& game, const fs::path& home, const std::vector<std::string>& arguments,
              std::optional<Clock::duration> killAfter, const fs::path& output) {
    std::vector<std::string> words = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_DATA_HOME",
                                      "HOME=" + home.string(), game};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "env", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        outcome.output = "cannot start the game";
        return outcome;
    }
    const auto deadline = Clock::now() + killAfter.value_or(Clock::duration::zero());
    int raw = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &raw, killAfter ? WNOHANG : 0);
        if (done == pid) break;
        if (killAfter && Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    outcome.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.output = ReadFile(output);
    return outcome;
}

// The counter of the last line of the output that matches: "autoplay: <what> ... counter N".
std::optional<int> LastCounter(const std::string& output, const std::regex& line) {
    std::optional<int> counter;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        counter = std::stoi((*it)[1]);
    return counter;
}

struct Figures {
    int kills = 0;
    int killsDuringSave = 0;
    int filesUnreadable = 0;
    int recordsSetAside = 0;
    int mostLevelsLost = 0;
    int mostLevelsUnsaved = 0;
    int levelsPlayed = 0;
};

class SavedData {
public:
    explicit SavedData(fs::path data) : data_(std::move(data)) {}

    fs::path Records() const { return data_ / "UserData"; }

    // The saved level counter; none when the main record is not there or does not read.
    std::optional<int> LevelCounter() const {
        const auto json = nlohmann::json::parse(ReadFile(Records() / "MainViewData.json"), nullptr, false);
        if (!json.is_object() || !json.contains("LevelCounter") || !json["LevelCounter"].is_number_integer())
            return std::nullopt;
        return json["LevelCounter"].get<int>();
    }

    // The saved files (records and preferences) that do not read as a whole JSON object.
    std::vector<std::string> Unreadable() const {
        std::vector<std::string> bad;
        for (const fs::path& folder : {data_, Records()}) {
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
                const auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
                if (!json.is_object()) bad.push_back(entry.path().filename().string());
            }
        }
        return bad;
    }

    // Temporary files of saves, by name, with their times.
    std::map<std::string, fs::file_time_type> Temporaries() const {
        std::map<std::string, fs::file_time_type> found;
        for (const fs::path& folder : {data_, Records()}) {
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().string().ends_with(".saving"))
                    found[entry.path().string()] = entry.last_write_time();
        }
        return found;
    }

    // Records the game moved or copied aside because it could not use them as they were.
    int SetAside() const {
        int n = 0;
        for (const fs::path& folder : {data_, Records()}) {
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                n += name.find(".damaged") != std::string::npos || name.find(".mismatched") != std::string::npos;
            }
        }
        return n;
    }

private:
    fs::path data_;
};

}  // namespace

TEST_F(GameRun, KilledAtRandomMomentsThePlayersDataReadsWholeAndLosesOnlyWhatWasNotYetSaved) {
    const int kills = EnvironmentNumber("SEEKPIX_KILLS", 100);
    const int levels = EnvironmentNumber("SEEKPIX_KILL_LEVELS", 1);
    const char* otherGame = std::getenv("SEEKPIX_KILL_GAME");
    const std::string game = otherGame && *otherGame ? otherGame : SEEKPIX_BINARY_DIR "/app/seekpix";
    const std::string content = (fs::path(game).parent_path().parent_path() / "StreamingAssets").string();
    const fs::path data = folder / "data";
    const SavedData saved(data);
    const fs::path output = folder / "output.txt";
    auto arguments = [&](int seed, int autoplay) {
        return std::vector<std::string>{"--headless",    "--autoplay", std::to_string(autoplay),
                                        "--seed",        std::to_string(seed),
                                        "--data-dir",    data.string(),
                                        "--content",     content};
    };

    // A clean run of two levels on a fresh folder: it must finish, and its length sets the span in which the
    // kills fall (from the start-up through the first levels and their saving moments).
    const auto calibrationStart = Clock::now();
    const Outcome first = Start(game, folder, arguments(1, 2), std::nullopt, output);
    const auto span = (Clock::now() - calibrationStart) * 3 / 2;
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(saved.LevelCounter(), 3) << first.output;

    const std::regex levelLine(R"(autoplay: level \d+ \(counter (\d+)\))");
    const std::regex savingLine(R"(autoplay: (?:to the background and back|home) after counter (\d+))");
    std::mt19937_64 random(EnvironmentNumber("SEEKPIX_KILL_SEED", 1));
    std::uniform_int_distribution<Clock::rep> delay(0, span.count());
    Figures figures;
    for (int run = 0; figures.kills < kills; ++run) {
        const int startCounter = saved.LevelCounter().value_or(1);
        // Once, a leftover of a save cut short that the start must pass over: a temporary file of nonsense.
        if (run == kills / 2) std::ofstream(saved.Records() / "MainViewData.json.saving") << "{\"LevelCou";
        const auto temporariesBefore = saved.Temporaries();

        const Outcome r = Start(game, folder, arguments(1000 + run, 1000), Clock::duration(delay(random)), output);
        SCOPED_TRACE("run " + std::to_string(run) + " from counter " + std::to_string(startCounter) + ":\n" + r.output);
        if (r.killed) {
            ++figures.kills;
        } else {
            ASSERT_EQ(r.status, 0) << "a run that was not killed ended by itself";
        }
        for (const auto& [name, time] : saved.Temporaries()) {
            const auto before = temporariesBefore.find(name);
            if (before == temporariesBefore.end() || before->second != time) {
                ++figures.killsDuringSave;
                break;
            }
        }
        const auto unreadable = saved.Unreadable();
        figures.filesUnreadable += static_cast<int>(unreadable.size());
        EXPECT_TRUE(unreadable.empty()) << unreadable.front();
        const int setAside = saved.SetAside();
        EXPECT_EQ(setAside, 0) << "the start before this kill could not use a record";
        figures.recordsSetAside = std::max(figures.recordsSetAside, setAside);
        EXPECT_EQ(r.output.find("Saved data "), std::string::npos) << "a record was not used as saved";

        // What this run had done, and what its saving moments had saved by its own account.
        const int reached = std::max(startCounter, LastCounter(r.output, levelLine).value_or(startCounter - 1) + 1);
        const int promised = std::max(startCounter, LastCounter(r.output, savingLine).value_or(startCounter - 1) + 1);
        const auto counter = saved.LevelCounter();
        ASSERT_TRUE(counter.has_value()) << "the main record does not read";
        EXPECT_GE(*counter, promised) << "progress that a saving moment had saved is gone";
        EXPECT_LE(*counter, reached) << "the saved counter is ahead of the play";
        figures.mostLevelsLost = std::max(figures.mostLevelsLost, reached - *counter);
        figures.mostLevelsUnsaved = std::max(figures.mostLevelsUnsaved, reached - promised);
    }

    // The start after the last kill loads everything and plays on: the levels left to play, at least one.
    const int before = saved.LevelCounter().value_or(1);
    const int left = std::max(1, levels + 1 - before);
    const Outcome last = Start(game, folder, arguments(1, left), std::nullopt, output);
    EXPECT_EQ(last.status, 0) << last.output;
    EXPECT_EQ(saved.LevelCounter(), before + left) << last.output;
    EXPECT_EQ(saved.SetAside(), 0);
    EXPECT_TRUE(saved.Unreadable().empty());
    figures.levelsPlayed = saved.LevelCounter().value_or(1) - 1;

    std::printf("kill harness: %d kills, %d during a save, %d files unreadable, %d records set aside, at most %d "
                "levels lost (at most %d not yet saved by a saving moment), %d levels played in all\n",
                figures.kills, figures.killsDuringSave, figures.filesUnreadable, figures.recordsSetAside,
                figures.mostLevelsLost, figures.mostLevelsUnsaved, figures.levelsPlayed);
    EXPECT_LE(figures.mostLevelsLost, figures.mostLevelsUnsaved);
}
