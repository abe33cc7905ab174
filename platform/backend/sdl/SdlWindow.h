#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/PrimaryPointer.h"
#include "platform/backend/sdl/WindowInput.h"

namespace plat::sdl {

// The game's resizable window. Frames are drawn in design pixels: BeginFrame clears the whole window (the
// bars) and maps the painter's design canvas onto the letterboxed viewport, so the drawing code never sees
// the window's size. The engine's screen follows the window: its size is the viewport's.
class SdlWindow {
public:
    // The smallest window the player can shrink it to: half the default, where the UI is still legible.
    static constexpr int MinimumWidth = 270;
    static constexpr int MinimumHeight = 480;

    // Needs SDL's video subsystem (SdlLibraries with Video). Width and height 0 pick a size that fits the
    // display: 540 x 960, smaller on a short screen.
    explicit SdlWindow(const std::string& title, int width = 0, int height = 0);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }

    // The window's icon from a PNG file; false (and no icon) when it cannot be read.
    bool SetIcon(const std::string& pngPath);

    WindowInput PumpEvents();
    const Letterbox& Box() const { return box_; }
    int ScreenWidth() const { return box_.ScreenWidth(); }
    int ScreenHeight() const { return box_.ScreenHeight(); }

    // Clears the bars and maps the painter (drawing on Renderer()) onto the canvas's viewport.
    void BeginFrame(Painter& painter);
    void Present();
    // The canvas area of the last frame as PNG, at the window's resolution; throws IOException.
    void SavePng(const std::string& path) const;

    // The default size for a display of the given usable height: 540 x 960 when it fits with room for the
    // window's frame, else the largest 9:16 size that does.
    static SDL_Point DefaultSize(int usableHeight);

private:
    void UpdateBox();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // SDL's texture scaling hint is process-wide; the window's textures scale smoothly, and the hint goes back
    // to what it was when the window closes, so offscreen canvases made later draw as they would without it.
    std::string previousScaleQuality_;
    Letterbox box_{1, 1};
    PrimaryPointer pointer_;
    float windowToOutput_ = 1;
    bool minimised_ = false;
};

}  // namespace plat::sdl
