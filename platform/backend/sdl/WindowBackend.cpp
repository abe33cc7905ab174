#include "platform/backend/sdl/WindowBackend.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/toolkit/GRoot.h"

namespace plat::sdl {

WindowBackend::WindowBackend(std::unique_ptr<FontSet> fonts, plat::toolkit::GRoot* uiRoot, int width, int height)
    : libraries_(SdlLibraries::Video),
      fonts_(std::move(fonts)),
      window_("Seekpix", width, height),
      painter_(window_.Renderer()),
      renderer_(window_.Renderer(), *fonts_),
      uiRoot_(uiRoot),
      audio_(MixerAudioDevice::Open()),
      rumble_(HapticRumble::Open()) {
    if (audio_) plat::engine::AudioOutput::Install(audio_);
    const std::string icon = plat::engine::Application::streamingAssetsPath() + "/" + WindowIconFile;
    if (!window_.SetIcon(icon)) plat::engine::Debug::LogWarning("no window icon: cannot read " + icon);
    FollowWindowSize();
    // Events are pumped in the frame's input step, so the pointer queue is filled before the engine reads it.
    inputHook_ = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::Input, [this] { Pump(); });
    renderHook_ = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::Render, [this] { Render(); });
    plat::engine::ScreenCapture::SetCaptureHook([this](const std::string& path) {
        try {
            window_.SavePng(path);
            return true;
        } catch (const std::exception& e) {
            plat::engine::Debug::LogError(std::string("screenshot: ") + e.what());
            return false;
        }
    });
}

WindowBackend::~WindowBackend() {
    plat::engine::ScreenCapture::SetCaptureHook(nullptr);
    plat::engine::Engine::RemoveFrameHook(renderHook_);
    plat::engine::Engine::RemoveFrameHook(inputHook_);
    // Sources must not reach a closed device.
    if (audio_) plat::engine::AudioOutput::Install(nullptr);
}

void WindowBackend::FollowWindowSize() {
    int w = window_.ScreenWidth(), h = window_.ScreenHeight();
    if (w == screenW_ && h == screenH_) return;
    screenW_ = w;
    screenH_ = h;
    plat::engine::Screen::SetSize(w, h);
    if (uiRoot_) uiRoot_->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
}

// A game asks the screen never to dim while it runs; the desktop's screen saver is that dimming here.
void WindowBackend::FollowSleepTimeout() {
    const int timeout = plat::engine::Screen::sleepTimeout();
    if (timeout == sleepTimeout_) return;
    sleepTimeout_ = timeout;
    if (timeout == plat::engine::SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void WindowBackend::Pump() {
    WindowInput in = window_.PumpEvents();
    FollowWindowSize();
    FollowSleepTimeout();
    for (const engine::PointerEvent& p : in.pointer) plat::engine::Input::QueuePointerEvent(p);
    for (const auto& [key, down] : in.keys) plat::engine::Input::QueueKeyEvent(key, down);
    if (!in.text.empty()) plat::engine::Input::QueueText(in.text);
    if (in.wheel != 0) plat::engine::Input::QueueScroll({0, in.wheel});
    if (in.paused) {
        paused_ = true;
        plat::engine::Engine::SetPaused(true);
        if (audio_) audio_->PauseAll();
    }
    if (in.resumed) {
        paused_ = false;
        plat::engine::Engine::SetPaused(false);
        if (audio_) audio_->ResumeAll();
    }
    if (in.quit) closed_ = true;
}

void WindowBackend::Render() {
    window_.BeginFrame(painter_);
    renderer_.Draw(painter_, uiRoot_, window_.Box().Scale());
    window_.Present();
}

void WindowBackend::Run(const WindowRunLimits& limits) {
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = 0;
    std::int64_t frames = 0;
    while (!closed_ && !plat::engine::Application::IsQuitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        if (limits.seconds && elapsed >= *limits.seconds) break;
        pacer_.SetTarget(plat::engine::Engine::EffectiveFrameRate());
        std::uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        if (paused_) {
            // A minimised app gets no frames, as a phone app in the background: only the window's events
            // are read, to notice the return. The real clock runs on, and the first frame after the
            // return covers at most the engine's longest frame.
            Pump();
            pacer_.Wait();
            continue;
        }
        plat::engine::Engine::RunFrame(dt);
        elapsed += dt;
        ++frames;
        pacer_.Wait();
    }
}

}  // namespace plat::sdl
