#pragma once
#include <memory>
#include <string>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/FrameRenderer.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/SdlLibraries.h"

namespace plat::toolkit {
class GComponent;
}

namespace plat::sdl {

// Screenshots of a headless run: nothing is drawn while frames run; a capture renders the current frame on
// the offscreen software canvas at the design size and writes it as PNG. Installed as the engine's
// screen-capture hook for as long as the object lives. No display, window or video driver is involved.
class HeadlessCapture {
public:
    // `uiRoot` null draws the scene only.
    HeadlessCapture(std::unique_ptr<FontSet> fonts, const plat::toolkit::GComponent* uiRoot);
    ~HeadlessCapture();
    HeadlessCapture(const HeadlessCapture&) = delete;
    HeadlessCapture& operator=(const HeadlessCapture&) = delete;

    // Renders the current frame; the canvas holds it afterwards.
    void Render();
    // Renders and saves; false (with the reason in the engine log) when the file cannot be written.
    bool Capture(const std::string& path);
    const OffscreenCanvas& Canvas() const { return canvas_; }

private:
    SdlLibraries libraries_;
    std::unique_ptr<FontSet> fonts_;
    OffscreenCanvas canvas_;
    Painter painter_;
    FrameRenderer renderer_;
    const plat::toolkit::GComponent* uiRoot_;
};

}  // namespace plat::sdl
