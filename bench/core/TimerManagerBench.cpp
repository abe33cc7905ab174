// One update of 1,000 running timers none of which is due, against a plain loop over 1,000 due times.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/timers/TimerManager.h"
#include "platform/engine/Time.h"

namespace {

using namespace seekpix;

constexpr int kTimers = 1000;

void BM_PlainLoopFloor(benchmark::State& state) {
    std::vector<double> due(kTimers);
    for (int i = 0; i < kTimers; ++i) due[static_cast<std::size_t>(i)] = 1e15 + i;
    for (auto _ : state) {
        const double now = TimerManager::NowMs();
        int ready = 0;
        for (const double d : due) ready += now >= d;
        benchmark::DoNotOptimize(ready);
    }
}

void BM_TimerTick(benchmark::State& state) {
    TimerManager manager;
    for (int i = 0; i < kTimers; ++i) manager.AddTimer([] {}, 3600 + i, TimerUnit::Second, -1);
    manager.Tick();
    for (auto _ : state) manager.Tick();
}

BENCHMARK(BM_PlainLoopFloor);
BENCHMARK(BM_TimerTick);

}  // namespace
