#pragma once
// Runs the built game in a clean environment of its own: no display, a private home and data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gametest {

struct RunResult {
    int status = -1;
    std::string output;  // standard output and standard error together
};

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("seekpix-run-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    RunResult Run(const std::string& arguments, const std::string& environment = "") const {
        const std::filesystem::path out = folder / "output.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='" + folder.string() + "' " + environment +
                                    " '" SEEKPIX_BINARY_DIR "/app/seekpix' " + arguments + " > '" + out.string() +
                                    "' 2>&1";
        RunResult r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(out);
        std::ostringstream text;
        text << in.rdbuf();
        r.output = text.str();
        return r;
    }
    // The content the build made.
    static std::string Content() { return "--content '" SEEKPIX_BINARY_DIR "/StreamingAssets' "; }
    // Every run also fails on a broadcast that reached no listener for its argument types (--check-events).
    std::string Common() const {
        return "--check-events --data-dir '" + (folder / "data").string() + "' " + Content();
    }
    std::filesystem::path WriteScript(const std::string& text) const {
        const std::filesystem::path path = folder / "script.txt";
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder;
};

}  // namespace gametest
