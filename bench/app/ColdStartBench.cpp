// How long the game takes from a cold process to its first rendered login frame, beside an empty engine
// start (an empty scene, one frame, one offscreen render) measured the same way. Each measurement runs in a
// forked child, so that nothing one start loads or caches helps the next; the child reports its own time
// through a pipe. The ratio of the two is what to watch; the absolute times depend on the machine.
//
// Cold start: the content's fonts, the login scene with the launcher, the whole start-up sequence (services,
// core, every saved record on a first run, the UI manager, audio, the module facades, the login state) in
// the first frame, and that frame rendered offscreen at the design size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ContentFonts.h"
#include "app/GameStartup.h"
#include "fixtures/FreshProcess.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GRoot.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `start` in a forked child and returns the seconds it took there; a child that fails stops the bench.
double SecondsInFreshProcess(const std::function<void()>& start) {
    const auto seconds = seekpix::fixtures::InFreshProcess([&] {
        const auto begin = Clock::now();
        start();
        const double taken = std::chrono::duration<double>(Clock::now() - begin).count();
        std::error_code ignored;
        std::filesystem::remove_all(plat::engine::Application::persistentDataPath(), ignored);
        return taken;
    });
    if (!seconds) std::abort();
    return *seconds;
}

// The folders of a first run: a new data folder each time, the content the build produced.
void UseFreshFolders() {
    char pattern[] = "/tmp/seekpix-coldstart-XXXXXX";
    const char* data = ::mkdtemp(pattern);
    if (!data) std::abort();
    plat::engine::Application::SetPersistentDataPath(data);
    plat::engine::Application::SetStreamingAssetsPath(SEEKPIX_STREAMING_ASSETS_DIR);
}

void EmptyEngineStart() {
    UseFreshFolders();
    plat::toolkit::EngineBridge::Attach();
    plat::headless::HeadlessBackend backend;
    plat::sdl::HeadlessCapture capture(std::make_unique<plat::sdl::FontSet>(), &plat::toolkit::GRoot::inst());
    plat::engine::SceneManager::RegisterSceneDescription("Empty", "{}");
    plat::engine::SceneManager::LoadScene("Empty");
    backend.StepFrame();
    capture.Render();
}

void GameColdStart() {
    UseFreshFolders();
    plat::toolkit::EngineBridge::Attach();
    plat::headless::HeadlessBackend backend;
    plat::sdl::HeadlessCapture capture(seekpix::app::ContentFonts::Load(), &plat::toolkit::GRoot::inst());
    seekpix::app::GameStartup::RegisterComponentTypes();
    plat::engine::SceneManager::LoadScene(seekpix::app::GameStartup::FirstSceneName);
    auto launcher = plat::engine::SceneObject::Find(seekpix::app::GameStartup::LauncherObjectName);
    if (!launcher) std::abort();
    seekpix::app::GameStartup::AttachStartupComponent(*launcher);
    backend.StepFrame();  // the engine starts the launcher: the whole start-up runs in this frame
    if (seekpix::app::GameStartup::StartupFailure()) std::abort();
    capture.Render();
}

void BM_EmptyEngineStart(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(SecondsInFreshProcess(EmptyEngineStart));
}
BENCHMARK(BM_EmptyEngineStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColdStartToFirstLoginFrame(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(SecondsInFreshProcess(GameColdStart));
}
BENCHMARK(BM_ColdStartToFirstLoginFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
