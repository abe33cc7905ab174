// The cost of level play in the running game, as ratios to an empty frame measured first in the same run:
//   BM_EmptyFrame        the floor: one headless frame of an engine with an empty scene and an empty UI
//                        (input, component starts, fixed steps, frame hooks, tasks, UI step), in a child
//                        process forked once before the game starts
//   BM_LevelScreenFrame  one frame of the first level being played: the level scene with its picture and
//                        items, the HUD with its item bar, hearts, hint button and gold counter, the click
//                        layer, the timers; logic and UI update, no rendering
//   BM_TapToFind         the frame in which the pointer goes down on an item: the UI's hit test, the scene's
//                        point query, the rules' find, the HUD's check mark and bar reordering with its
//                        slides started, the item-found sound
// The game is started once, as the app starts it, into a fresh data folder, and taken into the first level the
// way the play button does; the ratio printed as "x empty" is what to watch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/ContentFonts.h"
#include "app/GameStartup.h"
#include "fixtures/FreshProcess.h"
#include "core/events/EventCenter.h"
#include "game/game/GameProxy.h"
#include "game/levelscene/LevelSceneManager.h"
#include "game/loading/LoadingType.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GRoot.h"

namespace {

using seekpix::EventCenter;
using seekpix::EventId;

double emptyFrameSeconds = 0;

struct Game {
    std::unique_ptr<plat::headless::HeadlessBackend> backend;
    std::unique_ptr<plat::sdl::HeadlessCapture> capture;
};

bool InLevel() {
    if (!seekpix::LevelSceneManager::HasInstance()) return false;
    const auto& scene = seekpix::LevelSceneManager::Instance();
    return scene.IsShown && scene.InputEnabled && !plat::mvc::Facade::GetInstance().HasMediator("LoadingMediator");
}

double EmptyFrameSeconds();

// The game started once for the whole run and taken into its first level.
Game& TheGame() {
    static Game* game = [] {
        (void)EmptyFrameSeconds();
        char pattern[] = "/tmp/seekpix-levelplay-bench-XXXXXX";
        const char* data = ::mkdtemp(pattern);
        if (!data) std::abort();
        plat::engine::Application::SetPersistentDataPath(data);
        plat::engine::Application::SetStreamingAssetsPath(SEEKPIX_STREAMING_ASSETS_DIR);
        plat::toolkit::EngineBridge::Attach();
        auto* g = new Game;
        g->backend = std::make_unique<plat::headless::HeadlessBackend>();
        g->capture = std::make_unique<plat::sdl::HeadlessCapture>(seekpix::app::ContentFonts::Load(),
                                                                  &plat::toolkit::GRoot::inst());
        seekpix::app::GameStartup::RegisterComponentTypes();
        plat::engine::SceneManager::LoadScene(seekpix::app::GameStartup::FirstSceneName);
        auto launcher = plat::engine::SceneObject::Find(seekpix::app::GameStartup::LauncherObjectName);
        if (!launcher) std::abort();
        seekpix::app::GameStartup::AttachStartupComponent(*launcher);
        // Through the login screen's time-out into the main view, then the play button's two events.
        g->backend->Advance(13);
        if (const auto failure = seekpix::app::GameStartup::StartupFailure()) {
            std::fprintf(stderr, "the game did not start: %s\n", failure->c_str());
            std::abort();
        }
        EventCenter::Broadcast(EventId::Game_Start2Game);
        EventCenter::Broadcast<seekpix::LoadingType>(EventId::Loading_BuildLoadingMediator, seekpix::LoadingType::Main2Game);
        for (int frame = 0; frame < 60 * 30 && !InLevel(); ++frame) g->backend->StepFrame();
        if (!InLevel()) {
            std::fprintf(stderr, "the first level did not open: scene %d shown %d input %d curtain %d\n",
                         seekpix::LevelSceneManager::HasInstance(),
                         seekpix::LevelSceneManager::HasInstance() && seekpix::LevelSceneManager::Instance().IsShown,
                         seekpix::LevelSceneManager::HasInstance() && seekpix::LevelSceneManager::Instance().InputEnabled,
                         plat::mvc::Facade::GetInstance().HasMediator("LoadingMediator"));
            std::abort();
        }
        g->backend->Advance(2);  // the HUD's first slides and effects settle
        return g;
    }();
    return *game;
}

// The empty engine runs in a forked child: in this process it would replace the game's scene, and the
// repetitions' random interleaving may put it after the game has started.
double EmptyFrameSecondsInAChild() {
    return seekpix::fixtures::InFreshProcess([] {
               plat::toolkit::EngineBridge::Attach();
               plat::headless::HeadlessBackend backend;
               plat::engine::SceneManager::RegisterSceneDescription("Empty", "{}");
               plat::engine::SceneManager::LoadScene("Empty");
               backend.StepFrame();
               constexpr int Frames = 100000;
               const auto begin = std::chrono::steady_clock::now();
               for (int i = 0; i < Frames; ++i) backend.StepFrame();
               return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / Frames;
           })
        .value_or(-1);
}

// Measured once, before the game starts: a child forked later would carry the game's UI and listeners.
double EmptyFrameSeconds() {
    static const double seconds = EmptyFrameSecondsInAChild();
    return seconds;
}

void BM_EmptyFrame(benchmark::State& state) {
    for (auto _ : state) {
        emptyFrameSeconds = EmptyFrameSeconds();
        if (emptyFrameSeconds < 0) {
            state.SkipWithError("the child did not measure");
            return;
        }
        state.SetIterationTime(emptyFrameSeconds);
    }
}
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

// Where a player taps the item: the centre of its tap area, in pixels from the top-left corner.
plat::engine::Vector2 ScreenPointOf(const seekpix::LevelItem& item, const seekpix::LevelSceneManager& scene) {
    const auto* p = item.Placement.get();
    const plat::engine::Vector3 local{p ? p->Position.x / 100 : 0, p ? p->Position.y / 100 : 0, 0};
    const auto screen = plat::engine::Camera::main()->WorldToScreenPoint(scene.ItemsRoot->TransformPoint(local));
    return {screen.x, static_cast<float>(plat::engine::Screen::height()) - screen.y};
}

void RatioToEmpty(benchmark::State& state, double secondsPerIteration) {
    if (emptyFrameSeconds > 0) state.counters["x empty"] = secondsPerIteration / emptyFrameSeconds;
}

void BM_LevelScreenFrame(benchmark::State& state) {
    Game& game = TheGame();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) game.backend->StepFrame();
    RatioToEmpty(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() /
                            static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_TapToFind(benchmark::State& state) {
    Game& game = TheGame();
    auto& scene = seekpix::LevelSceneManager::Instance();
    const auto level = scene.Level;
    if (!level || level->Items.size() < 2) std::abort();
    // Every item back, whatever an earlier run of this benchmark found.
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    game.backend->Advance(1);
    double measured = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every item but the last is found in turn, so the level never completes; a retry brings them back.
        if (next + 1 >= level->Items.size()) {
            EventCenter::Broadcast(EventId::Game_RetryLevel);
            game.backend->Advance(1);
            next = 0;
        }
        const plat::engine::Vector2 topLeft = ScreenPointOf(*level->Items[next++], scene);
        const std::size_t found = level->FoundIds.size();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        game.backend->PointerDown(topLeft);  // queues the press and runs the frame that handles it
        measured += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        if (level->FoundIds.size() != found + 1) {
            std::fprintf(stderr, "a tap on item %zu at (%.0f, %.0f) did not find it: %zu found, input %d, hearts %d\n",
                         next - 1, topLeft.x, topLeft.y, level->FoundIds.size(), scene.InputEnabled, level->Hearts);

            std::abort();
        }
        game.backend->PointerUp(topLeft);
        game.backend->Advance(0.9);  // the slides end before the next tap
        state.ResumeTiming();
    }
    RatioToEmpty(state, measured / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapToFind)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
