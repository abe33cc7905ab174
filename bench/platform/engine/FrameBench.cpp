// The cost of the engine's frame and of its handles, each against a floor measured in the same run:
// a frame of N components against N virtual calls through a plain vector, and N handle lookups against N
// raw pointer reads. The ratio is what to watch; the absolute times depend on the machine.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"

namespace {

using namespace plat::engine;

struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Update() { ++ticks; }
    long ticks = 0;
};

class Ticker : public Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_VirtualCallFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBehaviour>> behaviours;
    for (int i = 0; i < state.range(0); ++i) behaviours.push_back(std::make_unique<PlainBehaviour>());
    for (auto _ : state) {
        for (auto& b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("o")->AddComponent<Ticker>();
    for (auto _ : state) {
        Engine::RunFrame(1.0 / 60);
        benchmark::ClobberMemory();
    }
    Engine::Reset();
}

void BM_RawPointerFloor(benchmark::State& state) {
    Engine::Reset();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(SceneObject::Create("o").get());
    for (auto _ : state) {
        long live = 0;
        for (auto* o : objects) live += o->activeSelf();
        benchmark::DoNotOptimize(live);
    }
    Engine::Reset();
}

void BM_HandleLookup(benchmark::State& state) {
    Engine::Reset();
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(SceneObject::Create("o"));
    for (auto _ : state) {
        long live = 0;
        for (const auto& o : objects)
            if (SceneObject* p = o.get()) live += p->activeSelf();
        benchmark::DoNotOptimize(live);
    }
    Engine::Reset();
}

// A tap on a level of N items: the floor is a box test of every item without the engine's query.
void BM_BoxTestFloor(benchmark::State& state) {
    std::vector<Vector2> centres;
    for (int i = 0; i < state.range(0); ++i) centres.push_back({float(i % 10), float(i / 10)});
    for (auto _ : state) {
        int hits = 0;
        for (const auto& c : centres) hits += std::abs(c.x - 4.5f) <= 0.25f && std::abs(c.y - 2) <= 0.25f;
        benchmark::DoNotOptimize(hits);
    }
}

void BM_OverlapPoint(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        auto o = SceneObject::Create("item");
        o->transform().SetLocalPosition({float(i % 10), float(i / 10), 0});
        o->AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    }
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapPoint({4.5f, 2}));
    Engine::Reset();
}

BENCHMARK(BM_VirtualCallFloor)->Arg(16)->Arg(256);
BENCHMARK(BM_EngineFrame)->Arg(16)->Arg(256);
BENCHMARK(BM_RawPointerFloor)->Arg(256);
BENCHMARK(BM_HandleLookup)->Arg(256);
BENCHMARK(BM_BoxTestFloor)->Arg(30);
BENCHMARK(BM_OverlapPoint)->Arg(30);

}  // namespace
