// Hit testing a UI tree of 500 objects (20 panels of 24 shapes, under the root and a non-opaque layer)
// against the baseline: a plain reverse loop over the same objects' precomputed global rectangles. Both answer
// the same points; the ratio of their times is what the toolkit's tree walk (transform inversion per object,
// visibility, touchability, clipping and opacity) costs over the cheapest possible test.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"

using namespace plat::toolkit;

namespace {

struct FlatObject {
    plat::engine::Rect global;
    const GObject* object;
};

struct Scene {
    std::vector<FlatObject> flat;  // in drawing order
    std::vector<plat::engine::Vector2> points;
};

Scene& BuildScene() {
    static Scene scene = [] {
        Scene s;
        auto& root = GRoot::inst();
        root.Reset();
        auto layer = std::make_shared<GComponent>();
        layer->SetSize(1080, 1920);
        layer->SetOpaque(false);
        root.AddChild(layer);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(0, 900), size(20, 180);
        int count = 1;  // the layer
        for (int p = 0; p < 20; ++p) {
            auto panel = std::make_shared<GComponent>();
            panel->SetXY(pos(rng) * 0.2f, pos(rng) * 0.2f);
            panel->SetSize(900, 1700);
            panel->SetOpaque(false);
            layer->AddChild(panel);
            ++count;
            for (int i = 0; i < 24; ++i) {
                auto g = std::make_shared<GGraph>();
                g->DrawRect(size(rng), size(rng), 0, plat::engine::Color::black(), plat::engine::Color::white());
                g->SetXY(pos(rng), pos(rng) * 1.8f);
                panel->AddChild(g);
                const plat::engine::Vector2 o = g->LocalToGlobal({0, 0});
                s.flat.push_back({{o.x, o.y, g->width(), g->height()}, g.get()});
                ++count;
            }
        }
        benchmark::DoNotOptimize(count);
        std::uniform_real_distribution<float> px(0, 1080), py(0, 1920);
        for (int i = 0; i < 1024; ++i) s.points.push_back({px(rng), py(rng)});
        return s;
    }();
    return scene;
}

const GObject* FlatHit(const Scene& s, plat::engine::Vector2 p) {
    for (auto it = s.flat.rbegin(); it != s.flat.rend(); ++it)
        if (it->global.Contains(p)) return it->object;
    return nullptr;
}

void BM_HitTest_PlainLoopBaseline(benchmark::State& state) {
    Scene& s = BuildScene();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FlatHit(s, s.points[i++ & 1023]));
}
BENCHMARK(BM_HitTest_PlainLoopBaseline);

void BM_HitTest_Tree500(benchmark::State& state) {
    Scene& s = BuildScene();
    // Both must agree, or the comparison means nothing.
    for (const plat::engine::Vector2& p : s.points)
        if (Stage::inst().HitTest(p) != FlatHit(s, p)) state.SkipWithError("tree and baseline disagree");
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Stage::inst().HitTest(s.points[i++ & 1023]));
}
BENCHMARK(BM_HitTest_Tree500);

}  // namespace
