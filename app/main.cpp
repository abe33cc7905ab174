// seekpix: the game's executable. It reads the command line, sets up the engine's folders, loads the
// first scene with the game's start-up component on it, and runs frames until a limit, the end of a
// script, a quit request or a signal.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/ContentFonts.h"
#include "app/EditorStartup.h"
#include "app/GameStartup.h"
#include "app/ScriptGameSteps.h"
#include "app/Tour.h"
#include "core/assets/BundlePathConfig.h"
#include "core/events/EventSignatureAudit.h"
#include "core/paths/LevelsFolder.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessScript.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/backend/sdl/TextAudit.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/PrivateStorage.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/gallery/GalleryService.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GRoot.h"

#ifndef SEEKPIX_LEVELS_SOURCE_DIR
#error "the build passes SEEKPIX_LEVELS_SOURCE_DIR, the source tree's folder of refined placement files"
#endif
#ifndef SEEKPIX_STREAMING_ASSETS_DIR
#error "the build passes SEEKPIX_STREAMING_ASSETS_DIR, the streaming-assets folder it produces"
#endif

namespace {

using namespace plat::engine;
using seekpix::app::CommandLine;
using seekpix::app::CommandLineOptions;
using seekpix::app::EditorStartup;
using seekpix::app::GameStartup;

constexpr int ExitClean = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// A seeded headless run starts its clock here, on UTC, so that the wall-clock times it keeps (the ad counters'
// day stamp, the times in the log and the analytics files) repeat with the seed, whenever and wherever it runs.
// A Monday morning: the run keeps well clear of a day's end unless it plays for hours.
constexpr std::chrono::sys_seconds SeededRunStart{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} +
                                                  std::chrono::hours{9}};

volatile std::sig_atomic_t stopRequested = 0;
extern "C" void OnStopSignal(int) { stopRequested = 1; }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// $XDG_DATA_HOME/Seekpix, or ~/.local/share/Seekpix; a relative XDG_DATA_HOME is ignored, as the XDG
// rules ask.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / Application::ProductName;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw IOException("neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    return std::filesystem::path(home) / ".local" / "share" / Application::ProductName;
}

// A run without content would only log errors: refuse it at once, saying why.
void CheckContentFolder(const std::filesystem::path& content) {
    std::error_code ec;
    if (!std::filesystem::exists(content, ec))
        throw IOException("the content folder " + content.string() + " does not exist");
    if (!std::filesystem::is_directory(content, ec))
        throw IOException("the content folder " + content.string() + " is not a folder");
    if (!std::filesystem::is_regular_file(content / std::string(seekpix::BundlePathConfig::ManifestBundleName), ec))
        throw IOException("the content folder " + content.string() + " holds no game content (no " +
                          std::string(seekpix::BundlePathConfig::ManifestBundleName) +
                          "); pass the StreamingAssets folder a build made");
}

// The first scene, with the launcher object the game's start-up component goes on; or the level editor.
void LoadFirstScene(const CommandLineOptions& options) {
    if (options.editor) {
        // By default the editor keeps its files in the source tree, so that the next build packs them.
        EditorStartup::Start(options.levelsDir ? std::filesystem::path(*options.levelsDir)
                                               : std::filesystem::path(SEEKPIX_LEVELS_SOURCE_DIR));
        return;
    }
    if (options.levelsDir) seekpix::LevelsFolder::Set(std::filesystem::path(*options.levelsDir));
    GameStartup::RegisterComponentTypes();
    try {
        SceneManager::LoadScene(GameStartup::FirstSceneName);
    } catch (const IOException& e) {
        Debug::LogWarning(std::string(e.what()) + "; starting with an empty first scene");
        SceneManager::RegisterSceneDescription(GameStartup::FirstSceneName, "{}");
        SceneManager::LoadScene(GameStartup::FirstSceneName);
    }
    Ref<SceneObject> launcher = SceneObject::Find(GameStartup::LauncherObjectName);
    if (!launcher) launcher = SceneObject::Create(GameStartup::LauncherObjectName);
    GameStartup::AttachStartupComponent(*launcher);
}

// The game in a window, on the real clock, with sound when the machine has an audio device.
void RunInWindow(const CommandLineOptions& options) {
    // The backend opens the sound device and installs it for as long as it runs.
    plat::sdl::WindowBackend backend(seekpix::app::ContentFonts::Load(), &plat::toolkit::GRoot::inst());
    LoadFirstScene(options);
    backend.Run({options.seconds, options.frames});
}

// A headless run that nothing would end (no limit, script, autoplay or editor) plays the short tour instead.
bool PlaysTour(const CommandLineOptions& options, bool headless) {
    return headless && !options.seconds && !options.frames && !options.scriptFile && !options.autoplayLevels &&
           !options.editor;
}

// A fresh folder for the tour, so that it never touches the player's saves.
std::filesystem::path MakeTourFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        (tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path()) / "seekpix-tour-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw IOException("cannot make a folder for the tour from " + pattern);
    return pattern;
}

// What the screenshots' texts could not show as written: characters no font draws, texts that overflow their
// fields. A summary line when anything was drawn (the tour keeps to its steps unless something is wrong), then
// one line per problem.
void ReportTexts(bool tour) {
    using plat::sdl::TextAudit;
    const auto problems = TextAudit::ReportLines();
    if (TextAudit::FieldTextsChecked() == 0 && problems.empty()) return;
    if (tour && problems.empty()) return;
    std::printf("seekpix: texts: %d drawn in fields, %d glyphs that no font draws, %zu overflowing their fields\n",
                TextAudit::FieldTextsChecked(), TextAudit::MissingGlyphCount(), TextAudit::Overflows().size());
    for (const std::string& line : problems) std::printf("seekpix: texts: %s\n", line.c_str());
}

// No window: a virtual clock, scripted input, and screenshots rendered offscreen at the design size.
bool RunHeadless(const CommandLineOptions& options, bool tour, const std::filesystem::path& dataDir,
                 const std::filesystem::path& screenshots) {
    std::optional<plat::headless::HeadlessScript> script;
    if (options.scriptFile) script = plat::headless::HeadlessScript::Load(*options.scriptFile);

    plat::headless::HeadlessBackend backend =
        options.seed ? plat::headless::HeadlessBackend(SeededRunStart, 0) : plat::headless::HeadlessBackend();
    seekpix::app::ScriptGameSteps::Install(backend);
    plat::sdl::TextAudit::SetEnabled(true);
    plat::sdl::HeadlessCapture capture(seekpix::app::ContentFonts::Load(), &plat::toolkit::GRoot::inst());
    LoadFirstScene(options);

    const plat::headless::HeadlessRunLimits limits{options.seconds, options.frames};
    bool ok = true;
    if (tour) {
        seekpix::app::Tour guide(backend, {screenshots, dataDir.string(), options.seed});
        ok = guide.Run();
        if (ok) std::printf("seekpix: the tour is over: %d screenshots in %s\n", guide.Screenshots(), screenshots.c_str());
        else std::fprintf(stderr, "seekpix: tour: %s\n", guide.Failure().c_str());
    } else if (options.autoplayLevels) {
        seekpix::app::AutoPlayer player(backend, {*options.autoplayLevels, options.seed, dataDir.string()});
        ok = player.Run();
        if (!ok) std::fprintf(stderr, "seekpix: autoplay: %s\n", player.Failure().c_str());
    } else if (script) {
        ok = backend.RunScript(*script, screenshots, limits);
        // With a limit as well, the run goes on to the limit after the script; without, it ends with it.
        if (options.seconds || options.frames) backend.Run(limits, &stopRequested);
    } else {
        backend.Run(limits, &stopRequested);
    }
    ReportTexts(tour);
    std::printf("seekpix: stopped after %lld frames\n", static_cast<long long>(backend.framesRun()));
    return ok;
}

int Run(const CommandLineOptions& options) {
    // Autoplay and scripts drive the headless backend's pointer and clock: a window has neither.
    bool headless = options.headless || options.autoplayLevels.has_value() || options.scriptFile.has_value();
    if (!headless && !HasDisplay()) {
        std::puts("seekpix: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        headless = true;
    }

    const bool tour = PlaysTour(options, headless);
    const std::filesystem::path tourFolder = tour && !options.dataDir ? MakeTourFolder() : std::filesystem::path();
    const std::filesystem::path dataDir = options.dataDir    ? std::filesystem::path(*options.dataDir)
                                          : tour             ? tourFolder / "data"
                                                             : DefaultDataDir();
    const std::filesystem::path content = options.contentDir ? *options.contentDir : SEEKPIX_STREAMING_ASSETS_DIR;
    const std::filesystem::path screenshots = options.screenshotDir ? std::filesystem::path(*options.screenshotDir)
                                              : tourFolder.empty()  ? dataDir / "screenshots"
                                                                    : tourFolder / "screenshots";
    if (tour)
        std::printf("seekpix: nothing to stop this run, so it plays a short tour in the data folder %s; "
                    "screenshots go to %s\n",
                    dataDir.c_str(), screenshots.c_str());
    // The data folder is the app's private storage: folders it makes are the player's alone.
    try {
        PrivateStorage::CreateFolders(dataDir.string());
    } catch (const IOException& e) {
        throw IOException("cannot create the data folder " + dataDir.string() + ": " + e.what());
    }
    CheckContentFolder(content);

    // The tour's lines are its steps; what the game logs meanwhile stays in the log files.
    Debug::SetConsoleEcho(!tour);
    Application::SetPersistentDataPath(dataDir.string());
    Application::SetStreamingAssetsPath(content.string());
    if (options.offline) Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    if (options.seed) plat::engine::Random::Seed(*options.seed);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // The UI toolkit's step (stage events, transitions, tweens, UI timers) runs in the engine's UI slot.
    plat::toolkit::EngineBridge::Attach();

    // Pictures saved to the gallery by a headless run stay in its data folder unless a folder is named.
    if (options.picturesDir) plat::services::GalleryService::SetPicturesFolder(std::filesystem::path(*options.picturesDir));
    else if (headless) plat::services::GalleryService::SetPicturesFolder(dataDir / "Pictures");
    bool ok = true;
    if (headless) {
        ok = RunHeadless(options, tour, dataDir, screenshots);
    } else {
        RunInWindow(options);
    }
    Engine::Shutdown();
    plat::toolkit::EngineBridge::Detach();
    if (const auto failure = GameStartup::StartupFailure()) {
        std::fprintf(stderr, "seekpix: the game could not start: %s\n", failure->c_str());
        return ExitFailure;
    }
    if (options.checkEvents) {
        for (const std::string& line : seekpix::EventSignatureAudit::Unexpected()) {
            std::fprintf(stderr, "seekpix: %s\n", line.c_str());
            ok = false;
        }
    }
    return ok ? ExitClean : ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLineOptions options;
    try {
        options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ArgumentException& e) {
        std::fprintf(stderr, "seekpix: %s (see --help)\n", e.what());
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return ExitClean;
    }
    if (auto unavailable = CommandLine::FirstUnavailable(options)) {
        std::fprintf(stderr, "seekpix: %s\n", unavailable->c_str());
        return ExitUsage;
    }
    try {
        return Run(options);
    } catch (const FormatException& e) {
        std::fprintf(stderr, "seekpix: %s\n", e.what());
        return ExitUsage;  // a malformed script or first scene: nothing ran
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seekpix: %s\n", e.what());
        return ExitFailure;
    }
}
