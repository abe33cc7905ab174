// Cost of one logged message from 4 threads with the log's hook installed, against the engine's own dispatch
// to a handler that does nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/log/LogManager.h"
#include "platform/engine/Debug.h"

namespace {

using namespace seekpix;
using plat::engine::Debug;

constexpr int kPerThread = 2000;  // 4 x 2000 stays below the queue's bound: every message is queued

std::string LogFolder() {
    return (std::filesystem::temp_directory_path() / ("seekpix_bench_log_" + std::to_string(::getpid()))).string();
}

void BM_EngineDispatchFloor(benchmark::State& state) {
    static int token = 0;
    if (state.thread_index() == 0) {
        token = Debug::AddLogMessageReceivedThreaded([](const std::string&, const std::string&, plat::engine::LogType) {});
    }
    for (auto _ : state) Debug::Log("a message of an ordinary length from the game");
    if (state.thread_index() == 0) Debug::RemoveLogMessageReceivedThreaded(token);
}

void BM_LogHook(benchmark::State& state) {
    if (state.thread_index() == 0) {
        LogManager::Shutdown();
        std::filesystem::remove_all(LogFolder());
        LogManager::Init(LogFolder() + "/{0}.log");
    }
    for (auto _ : state) Debug::Log("a message of an ordinary length from the game");
    if (state.thread_index() == 0) {
        state.counters["queued"] = static_cast<double>(LogManager::QueuedCount());
    }
}

BENCHMARK(BM_EngineDispatchFloor)->Threads(4)->Iterations(kPerThread)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LogHook)->Threads(4)->Iterations(kPerThread)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
