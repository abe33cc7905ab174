// Frame cost of the renderer's test scene drawn headless at design size (1080 x 1920, software renderer),
// against a frame that only clears the canvas (the floor), with the text cache on and off; and the ten
// language lines alone, where the cache decides most of the cost.
#include <benchmark/benchmark.h>

#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "fixtures/sdl/TestScene.h"

namespace {

using plat::sdl::OffscreenCanvas;
using plat::sdl::SdlLibraries;
using plat::sdl::test::TestScene;

enum class Frame { ClearOnly, Scene, SceneWithoutTextCache, Texts, TextsWithoutTextCache };

void RenderFrame(benchmark::State& state, Frame frame) {
    SdlLibraries libraries;
    OffscreenCanvas canvas;
    TestScene scene(canvas.Renderer(), SEEKPIX_SOURCE_DIR, SEEKPIX_FONT_DIR);
    scene.Cache().SetEnabled(frame != Frame::SceneWithoutTextCache && frame != Frame::TextsWithoutTextCache);
    scene.Draw();  // textures and fonts warm, as after the first frame of a screen
    for (auto _ : state) {
        if (frame == Frame::ClearOnly)
            scene.DrawClearOnly();
        else if (frame == Frame::Texts || frame == Frame::TextsWithoutTextCache)
            scene.DrawTextsOnly();
        else
            scene.Draw();
        benchmark::DoNotOptimize(canvas.Surface()->pixels);
        benchmark::ClobberMemory();
    }
}

void BM_FrameClearOnly(benchmark::State& state) { RenderFrame(state, Frame::ClearOnly); }
void BM_FrameTestScene(benchmark::State& state) { RenderFrame(state, Frame::Scene); }
void BM_FrameTestSceneTextCacheOff(benchmark::State& state) { RenderFrame(state, Frame::SceneWithoutTextCache); }

void BM_FrameTextsOnly(benchmark::State& state) { RenderFrame(state, Frame::Texts); }
void BM_FrameTextsOnlyTextCacheOff(benchmark::State& state) { RenderFrame(state, Frame::TextsWithoutTextCache); }

BENCHMARK(BM_FrameClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTestScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTestSceneTextCacheOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTextsOnlyTextCacheOff)->Unit(benchmark::kMillisecond);

}  // namespace
