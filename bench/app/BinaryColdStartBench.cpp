// The game binary itself started as a player starts it, headless, with a warm file cache: a new process
// into a new data folder that runs its first frame, renders it (the script's screenshot) and stops. The time
// runs from the spawn to the process's exit, so it holds the first frame's render and also what follows it
// (the PNG written, the saves and the shutdown): an upper bound of the time to the first rendered frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_ColdStartOfTheBinary(benchmark::State& state) {
    char pattern[] = "/tmp/seekpix-binary-start-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::filesystem::path scratch = made;
    const std::string script = (scratch / "first-frame.script").string();
    std::ofstream(script) << "wait 1 frames\nscreenshot first\n";
    int run = 0;
    for (auto _ : state) {
        const std::string data = (scratch / ("data-" + std::to_string(run++))).string();
        const std::string shots = (scratch / "shots").string();
        std::vector<std::string> args = {SEEKPIX_BINARY, "--headless", "--data-dir", data, "--content",
                                         SEEKPIX_STREAMING_ASSETS_DIR, "--script", script, "--screenshot-dir", shots};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const auto begin = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        int status = 0;
        if (spawned == 0) ::waitpid(child, &status, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            !std::filesystem::exists(std::filesystem::path(shots) / "first.png")) {
            state.SkipWithError("the binary did not render its first frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}
BENCHMARK(BM_ColdStartOfTheBinary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
