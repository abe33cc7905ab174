#include "platform/backend/sdl/HeadlessCapture.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"

namespace plat::sdl {

HeadlessCapture::HeadlessCapture(std::unique_ptr<FontSet> fonts, const plat::toolkit::GComponent* uiRoot)
    : fonts_(std::move(fonts)),
      painter_(canvas_.Renderer()),
      renderer_(canvas_.Renderer(), *fonts_),
      uiRoot_(uiRoot) {
    plat::engine::ScreenCapture::SetCaptureHook([this](const std::string& path) { return Capture(path); });
}

HeadlessCapture::~HeadlessCapture() { plat::engine::ScreenCapture::SetCaptureHook(nullptr); }

void HeadlessCapture::Render() {
    // The engine's screen may differ from the design size in a headless run; the UI's global pixels are the
    // screen's, and the canvas shows the design.
    float screenScale = static_cast<float>(plat::engine::Screen::height()) / static_cast<float>(Letterbox::DesignHeight);
    renderer_.Draw(painter_, uiRoot_, screenScale);
}

bool HeadlessCapture::Capture(const std::string& path) {
    try {
        Render();
        canvas_.SavePng(path);
        return true;
    } catch (const std::exception& e) {
        plat::engine::Debug::LogError(std::string("screenshot: ") + e.what());
        return false;
    }
}

}  // namespace plat::sdl
