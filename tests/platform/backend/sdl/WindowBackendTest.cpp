// The window backend on SDL's dummy video driver: the engine's screen and the UI root follow the window's
// canvas, frames run and render, the capture hook saves the window's canvas, and the hooks go with it.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/FontFiles.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/GRoot.h"

namespace plat::sdl {
namespace {

// A 1000 x 960 window fits the 1080 x 1920 design at the smaller of 1000/1080 and 960/1920, which
// is 0.5, so the canvas is 540 x 960 and 460 pixels of width are left to the bars. The screen, the
// UI root and the saved picture must all report the canvas, not the window.
TEST(WindowBackend, ScreenFollowsTheWindowAndCapturesTheCanvas) {
    plat::engine::Engine::Reset();
    auto fonts = std::make_unique<FontSet>();
    ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
    auto path = std::filesystem::path(SEEKPIX_BINARY_DIR) / "sdl-test-output" / "window.png";
    std::filesystem::create_directories(path.parent_path());
    {
        // A wide window: the canvas is 540 x 960 between bars.
        WindowBackend backend(std::move(fonts), &plat::toolkit::GRoot::inst(), 1000, 960);
        EXPECT_EQ(plat::engine::Screen::width(), 540);
        EXPECT_EQ(plat::engine::Screen::height(), 960);
        EXPECT_FLOAT_EQ(plat::toolkit::GRoot::inst().screenSize().x, 540);
        backend.Run(WindowRunLimits{std::nullopt, 3});
        ASSERT_TRUE(plat::engine::ScreenCapture::CaptureScreenshot(path.string()));
        SDL_Surface* saved = IMG_Load(path.string().c_str());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->w, 540);
        EXPECT_EQ(saved->h, 960);
        SDL_FreeSurface(saved);
    }
    // Checked after the block because the backend's destructor has run by then; a hook left behind
    // would outlive the window it captures.
    EXPECT_FALSE(plat::engine::ScreenCapture::HasCaptureHook());
    plat::engine::Screen::Reset();
    // The UI root is one shared instance, so it gets the design size back here, or later tests
    // would lay out for 540 x 960.
    plat::toolkit::GRoot::inst().Reset();
    plat::toolkit::GRoot::inst().SetScreenSize(1080, 1920);
    plat::engine::Engine::Reset();
}

TEST(WindowBackend, TheWindowHasAMinimumSizeAndTheContentsIconOrOneWarning) {
    // Declared outside the inner block so that it outlives the window: the hint below is then read
    // after the window is gone but while this object still exists.
    SdlLibraries video(SdlLibraries::Video);
    {
        SdlWindow window("icon", 540, 960);
        int w = 0, h = 0;
        SDL_GetWindowMinimumSize(window.Window(), &w, &h);
        // A quarter of the 1080 x 1920 design in each direction, so the smallest window keeps the
        // design's shape.
        EXPECT_EQ(w, 270);
        EXPECT_EQ(h, 480);
        EXPECT_TRUE(window.SetIcon(SEEKPIX_SOURCE_DIR "/tests/platform/toolkit/data/TestPanel/icon.png"));
        EXPECT_FALSE(window.SetIcon("/nonexistent/icon.png"));
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "1");  // the window's textures scale smoothly
    }
    // The hint is process-wide: once the window is gone, textures made later (an offscreen canvas's) must scale
    // as they would have without it, or their pictures change with the tests that ran before them.
    const char* scaleQuality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    // The null test comes first because a std::string cannot be built from null. The message is
    // streamed only on failure, when the pointer is known not to be null.
    EXPECT_TRUE(scaleQuality == nullptr || std::string(scaleQuality) == "0") << scaleQuality;

    std::vector<std::string> warnings;
    // The callback holds a reference to the local list of warnings, so it has to be removed before
    // this test returns.
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& m, const std::string&, plat::engine::LogType t) {
            if (t == plat::engine::LogType::Warning) warnings.push_back(m);
        });
    const std::string before = plat::engine::Application::streamingAssetsPath();
    // The first folder does not exist and must give one warning; the second holds the icon.png
    // loaded above and must give none. The path is set before the backend is built, since the
    // warnings are counted right after construction, without running a frame.
    for (const char* folder : {"/nonexistent", SEEKPIX_SOURCE_DIR "/tests/platform/toolkit/data/TestPanel"}) {
        warnings.clear();
        plat::engine::Application::SetStreamingAssetsPath(folder);
        auto fonts = std::make_unique<FontSet>();
        WindowBackend backend(std::move(fonts), nullptr, 540, 960);
        // Counts only messages that mention the window icon, so a warning about something else
        // does not upset the result.
        const auto iconWarnings = std::count_if(warnings.begin(), warnings.end(),
                                                [](const std::string& m) { return m.find("window icon") != std::string::npos; });
        EXPECT_EQ(iconWarnings, std::string(folder) == "/nonexistent" ? 1 : 0) << folder;
    }
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
    plat::engine::Application::SetStreamingAssetsPath(before);
    plat::engine::Screen::Reset();
    plat::engine::Engine::Reset();
}

// Keeps every call in order instead of the last state, so a pause reported twice shows up as an
// extra entry.
class PauseProbe : public plat::engine::Component {
public:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    std::vector<bool> heard;
};

// Builds only the message; the window's real state does not change. SDL_PushEvent copies the event
// into its queue, so a local one may go out of scope afterwards.
SDL_Event WindowEvent(SDL_Window* window, Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = kind;
    return e;
}

// Out of sight (minimised, or hidden: X11 reports an unmapped window as both) the game pauses once and resumes
// once when it is back; focus moving to another window alone changes nothing. Closing ends the run.
TEST(WindowBackend, MinimiseOrHideBecomePauseAndResumeFocusAloneNothingAndCloseEndsTheRun) {
    // The last case has no restore of its own: its closing false comes from the extra restore
    // pushed after every case. In the others that extra event must add nothing to what was heard.
    struct Case {
        const char* what;
        std::vector<Uint8> events;
        std::vector<bool> heard;
    } cases[] = {
        {"minimise and restore", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {true, false}},
        {"hide and show", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {true, false}},
        {"unmapped and mapped on X11",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
         {true, false}},
        {"focus lost and gained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"focus lost, then minimised", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {true, false}},
    };
    plat::engine::Engine::Reset();
    auto fonts = std::make_unique<FontSet>();
    ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
    {
        WindowBackend backend(std::move(fonts), nullptr, 540, 960);
        // SDL numbers windows from 1 once video starts, so this finds the backend's window only if
        // it is the first one created since then.
        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        for (const auto& c : cases) {
            auto probe = plat::engine::SceneObject::Create("Probe");
            // A reference into the component, so it must be read before the probe is destroyed at
            // the end of the case.
            auto& heard = probe->AddComponent<PauseProbe>().heard;
            // Each case ends back in sight: a paused run counts no frames, so it would never reach its limit.
            for (Uint8 kind : c.events) {
                SDL_Event e = WindowEvent(window, kind);
                SDL_PushEvent(&e);
            }
            SDL_Event restored = WindowEvent(window, SDL_WINDOWEVENT_RESTORED);
            SDL_PushEvent(&restored);
            backend.Run(WindowRunLimits{std::nullopt, 2});
            EXPECT_EQ(heard, c.heard) << c.what;
            plat::engine::SceneObject::DestroyImmediate(probe.get());
        }
        SDL_Event close = WindowEvent(window, SDL_WINDOWEVENT_CLOSE);
        SDL_PushEvent(&close);
        int frames = 0;
        int counter = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::Render, [&] { ++frames; });
        // The limit of 1000 is a backstop: if closing were ignored, the run would still end and
        // the frame count would fail the test instead of hanging it. One frame is allowed, for a
        // close noticed while a frame is under way.
        backend.Run(WindowRunLimits{std::nullopt, 1000});
        plat::engine::Engine::RemoveFrameHook(counter);
        EXPECT_LE(frames, 1) << "the run went on after the window closed";
    }
    plat::engine::Screen::Reset();
    plat::engine::Engine::Reset();
}

TEST(WindowBackend, TheWheelReachesTheEngineInTheFrameItTurns) {
    plat::engine::Engine::Reset();
    {
        WindowBackend backend(std::make_unique<FontSet>(), nullptr, 540, 960);
        plat::engine::Vector2 seen;
        // Reads the delta from inside the frame and overwrites it each time, so after a run of one
        // frame it holds that frame's value.
        int probe = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::Render,
                                                       [&] { seen = plat::engine::Input::mouseScrollDelta(); });
        // Two events wait in the queue before a single frame runs: 2 and -1 must add up to 1,
        // where keeping just the last would give -1.
        for (int notches : {2, -1}) {
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.which = 0;
            wheel.wheel.y = notches;
            wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            SDL_PushEvent(&wheel);
        }
        backend.Run(WindowRunLimits{std::nullopt, 1});
        EXPECT_EQ(seen, (plat::engine::Vector2{0, 1}));
        // No wheel event is pushed before this frame, so the delta must be back at zero and not
        // carry over.
        backend.Run(WindowRunLimits{std::nullopt, 1});
        EXPECT_EQ(seen, (plat::engine::Vector2{0, 0}));
        plat::engine::Engine::RemoveFrameHook(probe);
    }
    plat::engine::Screen::Reset();
    plat::engine::Engine::Reset();
}

}  // namespace
}  // namespace plat::sdl
