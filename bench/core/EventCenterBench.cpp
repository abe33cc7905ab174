// Broadcast to 1 and 16 listeners against the floor: the same member functions called through std::function
// in a loop. Reports allocations per broadcast.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "core/events/EventCenter.h"
#include "game/mainview/UserResourceType.h"

namespace {

using namespace seekpix;

struct Listener {
    long sum = 0;
    void OnAmount(UserResourceType, int amount) { sum += amount; }
};

void BM_StdFunctionFloor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    std::vector<std::function<void(UserResourceType, int)>> calls;
    for (auto& l : listeners) calls.emplace_back([&l](UserResourceType t, int a) { l.OnAmount(t, a); });
    int amount = 0;
    for (auto _ : state) {
        ++amount;
        for (const auto& call : calls) call(UserResourceType::Gold, amount);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.front().sum);
}

// Broadcasts to listeners already added, counting allocations per broadcast; then removes them by
// (target, function), which finds listeners added in either form.
void MeasureBroadcasts(benchmark::State& state, std::vector<Listener>& listeners) {
    int amount = 0;
    const std::size_t before = seekpix::bench::AllocationCount();
    for (auto _ : state) {
        ++amount;
        EventCenter::Broadcast(EventId::MainView_AddUserResource, UserResourceType::Gold, amount);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_op"] = benchmark::Counter(
        static_cast<double>(seekpix::bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(listeners.front().sum);
    for (auto& l : listeners) EventCenter::RemoveListener(EventId::MainView_AddUserResource, &l, &Listener::OnAmount);
}

void BM_Broadcast(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners) EventCenter::AddListener(EventId::MainView_AddUserResource, &l, &Listener::OnAmount);
    MeasureBroadcasts(state, listeners);
}

// The same, with listeners whose function is bound when compiled (Callback::Bind).
void BM_BroadcastBound(benchmark::State& state) {
    using AmountCallback = Callback<UserResourceType, int>;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners)
        EventCenter::AddListener(EventId::MainView_AddUserResource, AmountCallback::Bind<&Listener::OnAmount>(&l));
    MeasureBroadcasts(state, listeners);
}

BENCHMARK(BM_StdFunctionFloor)->Arg(1)->Arg(16);
BENCHMARK(BM_Broadcast)->Arg(1)->Arg(16);
BENCHMARK(BM_BroadcastBound)->Arg(1)->Arg(16);

}  // namespace
