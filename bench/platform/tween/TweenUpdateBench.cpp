// One frame of the tween engine advancing 1,000 running float tweens, against the floor: a plain loop that
// moves the same 1,000 floats by the same linear rule. The ratio is what the engine's generality costs per
// frame (records, handles, type-erased setters, loop and callback bookkeeping).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace {

constexpr int kCount = 1000;
constexpr double kFrame = 1.0 / 60.0;

float Duration(int i) { return 0.5f + static_cast<float>(i % 7) * 0.25f; }

void BM_PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float from, to, duration;
        double elapsed;
    };
    std::vector<Plain> plain(kCount);
    std::vector<float> values(kCount, 0.0f);
    for (int i = 0; i < kCount; ++i) plain[i] = {0.0f, static_cast<float>(i), Duration(i), 0.0};
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            Plain& p = plain[i];
            p.elapsed += kFrame;
            const double cycle = std::fmod(p.elapsed, static_cast<double>(p.duration));
            const float t = static_cast<float>(cycle / p.duration);
            values[i] = p.from + (p.to - p.from) * t;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoopFloor);

void BM_TweenManager1000Floats(benchmark::State& state) {
    plat::tween::TweenManager::Init();
    plat::tween::TweenManager::SetCapacity(1000, 100);
    std::vector<float> values(kCount, 0.0f);
    for (int i = 0; i < kCount; ++i) {
        float* target = &values[static_cast<std::size_t>(i)];
        // Endless loops keep all 1,000 running for as many frames as the benchmark takes.
        plat::tween::TweenManager::FromTo([target](float v) { *target = v; }, 0.0f, static_cast<float>(i), Duration(i))
            .SetEase(plat::tween::Ease::Linear)
            .SetLoops(-1);
    }
    for (auto _ : state) {
        plat::tween::TweenManager::Update(kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    plat::tween::TweenManager::Init();
}
BENCHMARK(BM_TweenManager1000Floats);

}  // namespace
