/*
 * Owns an SDL window with its renderer and keeps the letterbox and the window-to-output factor in
 * step with the window's size. PumpEvents drains SDL's queue into one WindowInput; a size change
 * updates the box inside that loop, so pointer events later in the same batch are mapped with the
 * new size. A frame runs from BeginFrame through the caller's drawing to Present. The constructor
 * changes a process-wide hint, which its failure paths and the destructor put back.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/backend/sdl/CanvasMapping.h"
#include "platform/backend/sdl/KeyMapping.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlError.h"

namespace plat::sdl {

SDL_Point SdlWindow::DefaultSize(int usableHeight) {
    // Room for title bar and panels.
    int room = usableHeight - 80;
    // A usable height of 1040 leaves 960 and gives 540 x 960; 800 leaves 720 and gives 405 x 720.
    // Below 400 the height stays at 320.
    int h = std::clamp(room, 320, 960);
    return SDL_Point{h * 9 / 16, h};
}

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // One missing dimension is enough to have both replaced, which keeps the default's
    // proportions.
    if (width <= 0 || height <= 0) {
        // These starting values stand if SDL cannot report the display: a height of 1040 leads to
        // the full 540 x 960.
        SDL_Rect usable{0, 0, 540, 1040};
        SDL_GetDisplayUsableBounds(0, &usable);
        SDL_Point size = DefaultSize(usable.h);
        width = size.x;
        height = size.y;
    }
    // The returned pointer belongs to SDL and may not outlive a change of the hint, so the text is
    // copied before SDL_SetHint. Null means the hint was not set.
    const char* scaleQuality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    previousScaleQuality_ = scaleQuality ? scaleQuality : "0";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The destructor does not run when a constructor throws, so each failure path undoes by
        // itself what was done up to that point.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, previousScaleQuality_.c_str());
        ThrowSdlError("SDL_CreateWindow");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without a GPU the software renderer draws the same frames, only slower.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, previousScaleQuality_.c_str());
        ThrowSdlError("SDL_CreateRenderer");
    }
    // This mode governs fills and lines; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetWindowMinimumSize(window_, MinimumWidth, MinimumHeight);
    UpdateBox();
}

bool SdlWindow::SetIcon(const std::string& pngPath) {
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) return false;
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the loaded surface can be freed at once.
    SDL_FreeSurface(icon);
    return true;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it is destroyed first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, previousScaleQuality_.c_str());
}

void SdlWindow::UpdateBox() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    // The ratio of the widths serves both axes: a 540 wide window with 1080 output pixels gives 2.
    // A width of 0 falls back to 1 rather than dividing by zero.
    windowToOutput_ = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    box_ = Letterbox(ow, oh);
}

WindowInput SdlWindow::PumpEvents() {
    WindowInput input;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                input.quit = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key's repeats are no new presses.
                if (e.key.repeat == 0)
                    if (auto key = EngineKeyOf(e.key.keysym.sym)) input.keys.emplace_back(*key, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input.text += e.text.text;
                break;
            case SDL_MOUSEWHEEL:
                // With flipped scrolling SDL reports the amount reversed; negating it gives wheel
                // steps one meaning under either setting.
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    input.wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.resumed = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        input.quit = true;
                        break;
                    // Minimised or hidden, the game is out of sight as an app in the background; focus
                    // moving to another window alone leaves it playing.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimising can bring both events, and the flag lets only the first one
                        // pause. In the same way, restoring a window that was merely maximised
                        // does not report a resume.
                        if (!minimised_) input.paused = true;
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) input.resumed = true;
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateBox();
                        break;
                    default:
                        break;
                }
                break;
            default: {
                // Finger positions are fractions of the window, so Translate needs its current
                // size. Events that are neither mouse nor touch land here too, and it returns
                // nothing for them.
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                if (auto p = pointer_.Translate(e, box_, ww, wh, windowToOutput_)) input.pointer.push_back(*p);
                break;
            }
        }
    }
    return input;
}

void SdlWindow::BeginFrame(Painter& painter) { BeginLetterboxedFrame(painter, box_); }

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

void SdlWindow::SavePng(const std::string& path) const {
    SDL_FRect v = box_.Viewport();
    // The position is cut to whole pixels while the size is rounded to the nearest: a width of
    // 607.5 becomes 608.
    SDL_Rect area{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w + 0.5f), static_cast<int>(v.h + 0.5f)};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) ThrowSdlError("SDL_CreateRGBSurfaceWithFormat");
    // The surface has the requested format, so the renderer writes straight into its rows, spaced
    // by the surface's own pitch.
    int rc = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    if (rc != 0) {
        SDL_FreeSurface(s);
        ThrowSdlError("SDL_RenderReadPixels");
    }
    try {
        SaveSurfacePng(s, path);
    } catch (...) {
        // SaveSurfacePng may throw; the surface is freed before the exception travels on to the
        // caller.
        SDL_FreeSurface(s);
        throw;
    }
    SDL_FreeSurface(s);
}

}  // namespace plat::sdl
