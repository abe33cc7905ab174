#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/HapticRumble.h"
#include "platform/backend/sdl/FrameRenderer.h"
#include "platform/backend/sdl/MixerAudioDevice.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace plat::toolkit {
class GRoot;
}

namespace plat::sdl {

struct WindowRunLimits {
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
};

// The game in a window: pumps the window's events into the engine (the primary pointer, keys and typed text,
// pause on minimise, quit on close), keeps the engine's screen and the UI root at the window's canvas size, keeps
// the desktop's screen saver off while the game asks the screen never to sleep, runs the engine's frames on the
// real clock at the target frame rate, draws each frame and presents it. Sound goes to the mixer when there is
// an audio device; the engine's vibration rumbles the first haptic device SDL reports, when there is one.
// Screenshots save the window's canvas. The window's icon is WindowIconFile of the
// streaming-assets folder, which the content build makes.
class WindowBackend {
public:
    static constexpr const char* WindowIconFile = "icon.png";

    WindowBackend(std::unique_ptr<FontSet> fonts, plat::toolkit::GRoot* uiRoot, int width = 0, int height = 0);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Runs until the window closes, the game quits, or a limit is reached.
    void Run(const WindowRunLimits& limits = {});

private:
    void Pump();
    void Render();
    void FollowWindowSize();
    void FollowSleepTimeout();

    SdlLibraries libraries_;
    std::unique_ptr<FontSet> fonts_;
    SdlWindow window_;
    Painter painter_;
    FrameRenderer renderer_;
    plat::toolkit::GRoot* uiRoot_;
    std::shared_ptr<MixerAudioDevice> audio_;
    std::unique_ptr<HapticRumble> rumble_;
    FramePacer pacer_;
    int renderHook_ = 0;
    int inputHook_ = 0;
    int screenW_ = 0, screenH_ = 0;
    int sleepTimeout_ = 0;  // not a timeout the engine uses, so the first frame applies the engine's
    bool closed_ = false;
    bool paused_ = false;
};

}  // namespace plat::sdl
