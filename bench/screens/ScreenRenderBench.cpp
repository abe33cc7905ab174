// The software render of each real screen at the design size (1080 x 1920), against a clear of the same
// canvas measured in the same process just before:
//   BM_RenderMainView      the main view in the home tab, as after the login
//   BM_RenderLevel         the first level being played: the picture with its items and the HUD
//   BM_RenderFinishScreen  the finish screen over the completed picture
//   BM_RenderStoryLine     the story's conversation, its first line typed out in full
//   BM_WholeLevelFrame     one whole frame of the level (logic, UI and render), against a whole frame of an
//                          empty scene with the same render of an empty UI
// Screens follow each other only one way (login, main view, level, finish), so each benchmark runs in a
// forked child that starts the game into a new data folder and goes to its screen; nothing one measurement
// loads helps another, and the random interleaving of repetitions cannot change the order of the screens.
// The child reports the screen's time and its floor's; the figure is the screen's, "floor_ns" the floor's.
#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/ContentFonts.h"
#include "app/GameStartup.h"
#include "fixtures/FreshProcess.h"
#include "core/events/EventCenter.h"
#include "game/levelscene/LevelSceneManager.h"
#include "game/loading/LoadingType.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GRoot.h"

namespace {

using Clock = std::chrono::steady_clock;
using seekpix::EventCenter;
using seekpix::EventId;

constexpr int Samples = 30;

struct Game {
    std::unique_ptr<plat::headless::HeadlessBackend> backend;
    std::unique_ptr<plat::sdl::HeadlessCapture> capture;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "screens bench: %s\n", what);
    ::_exit(3);
}

void UseFreshFolders() {
    char pattern[] = "/tmp/seekpix-screens-bench-XXXXXX";
    const char* data = ::mkdtemp(pattern);
    if (!data) Fail("no data folder");
    plat::engine::Application::SetPersistentDataPath(data);
    plat::engine::Application::SetStreamingAssetsPath(SEEKPIX_STREAMING_ASSETS_DIR);
}

// The game started as the app starts it, a new player waiting at the login until the main view stands.
Game StartGame() {
    UseFreshFolders();
    plat::engine::Debug::SetConsoleEcho(false);
    plat::toolkit::EngineBridge::Attach();
    Game game;
    game.backend = std::make_unique<plat::headless::HeadlessBackend>();
    game.capture = std::make_unique<plat::sdl::HeadlessCapture>(seekpix::app::ContentFonts::Load(),
                                                                &plat::toolkit::GRoot::inst());
    seekpix::app::GameStartup::RegisterComponentTypes();
    plat::engine::SceneManager::LoadScene(seekpix::app::GameStartup::FirstSceneName);
    auto launcher = plat::engine::SceneObject::Find(seekpix::app::GameStartup::LauncherObjectName);
    if (!launcher) Fail("no launcher");
    seekpix::app::GameStartup::AttachStartupComponent(*launcher);
    game.backend->Advance(14);  // without a tap the login closes after 12 s and the main view state begins
    if (seekpix::app::GameStartup::StartupFailure()) Fail("the game did not start");
    return game;
}

bool InLevel() {
    if (!seekpix::LevelSceneManager::HasInstance()) return false;
    const auto& scene = seekpix::LevelSceneManager::Instance();
    return scene.IsShown && scene.InputEnabled && !plat::mvc::Facade::GetInstance().HasMediator("LoadingMediator");
}

// The play button's two events, then frames until the first level takes taps.
void EnterLevel(Game& game) {
    EventCenter::Broadcast(EventId::Game_Start2Game);
    EventCenter::Broadcast<seekpix::LoadingType>(EventId::Loading_BuildLoadingMediator, seekpix::LoadingType::Main2Game);
    for (int frame = 0; frame < 60 * 30 && !InLevel(); ++frame) game.backend->StepFrame();
    if (!InLevel()) Fail("the first level did not open");
    game.backend->Advance(2);
}

plat::engine::Vector2 ScreenPointOf(const seekpix::LevelItem& item, const seekpix::LevelSceneManager& scene) {
    const auto* p = item.Placement.get();
    const plat::engine::Vector3 local{p ? p->Position.x / 100 : 0, p ? p->Position.y / 100 : 0, 0};
    const auto screen = plat::engine::Camera::main()->WorldToScreenPoint(scene.ItemsRoot->TransformPoint(local));
    return {screen.x, static_cast<float>(plat::engine::Screen::height()) - screen.y};
}

// Every item tapped in turn, then the finish screen's show transition ends.
void FinishLevel(Game& game) {
    auto& scene = seekpix::LevelSceneManager::Instance();
    const auto level = scene.Level;
    if (!level) Fail("no level");
    const auto items = level->Items;
    for (const auto& item : items) {
        const auto point = ScreenPointOf(*item, scene);
        game.backend->PointerDown(point);
        game.backend->PointerUp(point);
        game.backend->Advance(0.9);
    }
    game.backend->Advance(3);
    if (!plat::mvc::Facade::GetInstance().HasMediator("FinishMediator")) Fail("the finish screen did not open");
}

void ClearCanvas(Game& game) {
    SDL_Renderer* renderer = game.capture->Canvas().Renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
}

double MedianSeconds(const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < Samples; ++i) {
        const auto begin = Clock::now();
        step();
        times.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + Samples / 2, times.end());
    return times[Samples / 2];
}

// (figure, floor) seconds, measured in a fresh child process.
using Measure = std::function<std::array<double, 2>()>;

std::array<double, 2> InFreshProcess(const Measure& measure) {
    return seekpix::fixtures::InFreshProcess(measure).value_or(std::array<double, 2>{-1, -1});
}

void Run(benchmark::State& state, const Measure& measure) {
    double floor = 0;
    for (auto _ : state) {
        const auto [figure, floorSeconds] = InFreshProcess(measure);
        if (figure < 0) {
            state.SkipWithError("the child did not measure");
            return;
        }
        state.SetIterationTime(figure);
        floor = floorSeconds;
    }
    state.counters["floor_ns"] = floor * 1e9;
}

std::array<double, 2> RenderAgainstClear(Game& game) {
    game.capture->Render();  // textures, text and caches warm, as after the screen's first frame
    const double clear = MedianSeconds([&] { ClearCanvas(game); });
    const double render = MedianSeconds([&] { game.capture->Render(); });
    return {render, clear};
}

void BM_RenderMainView(benchmark::State& state) {
    Run(state, [] {
        Game game = StartGame();
        if (!plat::mvc::Facade::GetInstance().HasMediator("MainViewMediator")) Fail("the main view is not shown");
        return RenderAgainstClear(game);
    });
}
BENCHMARK(BM_RenderMainView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RenderLevel(benchmark::State& state) {
    Run(state, [] {
        Game game = StartGame();
        EnterLevel(game);
        return RenderAgainstClear(game);
    });
}
BENCHMARK(BM_RenderLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RenderFinishScreen(benchmark::State& state) {
    Run(state, [] {
        Game game = StartGame();
        EnterLevel(game);
        FinishLevel(game);
        return RenderAgainstClear(game);
    });
}
BENCHMARK(BM_RenderFinishScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The story as a confirmed language opens it, from the main view; its first line's typing runs to its end.
void OpenStoryLine(Game& game) {
    EventCenter::Broadcast(EventId::Story_BuildConversationMediator);
    for (int frame = 0; frame < 60 * 10 && !plat::mvc::Facade::GetInstance().HasMediator("ConversationMediator"); ++frame)
        game.backend->StepFrame();
    if (!plat::mvc::Facade::GetInstance().HasMediator("ConversationMediator")) Fail("the story did not open");
    game.backend->Advance(8);
    if (!plat::mvc::Facade::GetInstance().HasMediator("ConversationMediator")) Fail("the story closed by itself");
}

void BM_RenderStoryLine(benchmark::State& state) {
    Run(state, [] {
        Game game = StartGame();
        OpenStoryLine(game);
        return RenderAgainstClear(game);
    });
}
BENCHMARK(BM_RenderStoryLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: an engine with an empty scene and an empty UI, rendered each frame as the window does. Each
// side runs in its own child, so that neither engine's state reaches the other.
void BM_WholeLevelFrame(benchmark::State& state) {
    const Measure level = [] {
        Game game = StartGame();
        EnterLevel(game);
        game.capture->Render();
        return std::array<double, 2>{MedianSeconds([&] {
                                         game.backend->StepFrame();
                                         game.capture->Render();
                                     }),
                                     0};
    };
    const Measure empty = [] {
        plat::toolkit::EngineBridge::Attach();
        plat::headless::HeadlessBackend backend;
        plat::sdl::HeadlessCapture capture(std::make_unique<plat::sdl::FontSet>(), &plat::toolkit::GRoot::inst());
        plat::engine::SceneManager::RegisterSceneDescription("Empty", "{}");
        plat::engine::SceneManager::LoadScene("Empty");
        backend.StepFrame();
        capture.Render();
        return std::array<double, 2>{MedianSeconds([&] {
                                         backend.StepFrame();
                                         capture.Render();
                                     }),
                                     0};
    };
    double floor = 0;
    for (auto _ : state) {
        const double figure = InFreshProcess(level)[0];
        floor = InFreshProcess(empty)[0];
        if (figure < 0 || floor < 0) {
            state.SkipWithError("a child did not measure");
            return;
        }
        state.SetIterationTime(figure);
    }
    state.counters["floor_ns"] = floor * 1e9;
}
BENCHMARK(BM_WholeLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
