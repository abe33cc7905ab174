#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/ScaledCopies.h"

namespace plat::sdl {

// Borders of a nine-slice grid, in texture pixels: the corners keep their size, the edges stretch along one
// axis, the middle along both.
struct SliceInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The drawing primitives of both passes, in design pixels (y down), on one SDL renderer: the window's or the
// offscreen canvas's. Colours multiply the textures, alpha included.
// The painter maps design pixels onto the output itself (a letterboxed viewport in a window) rather than
// through SDL's viewport and scale: the software renderer places rotated copies wrongly under a scaled
// viewport, and mapping here lets texts render at the output's resolution instead of being scaled.
// On a software renderer, where every blended pixel costs, the painter draws what it can by cheaper paths
// that leave the same pixels: a fill at full alpha without blending, an image part of a single colour as a
// fill, an image drawn scaled from a copy of its scaled pixels; and on an offscreen canvas it blends
// translucent fills and those copies into the canvas's pixels itself, a row at a time.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }

    // Design pixels to output pixels: output = offset + design * scale.
    void SetMapping(engine::Vector2 offset, float scale);
    void SetMapping(const Letterbox& box);
    float Scale() const { return scale_; }
    engine::Vector2 ToOutput(engine::Vector2 design) const {
        return engine::Vector2{offset_.x + design.x * scale_, offset_.y + design.y * scale_};
    }
    engine::Rect ToOutput(engine::Rect design) const;

    // Fills the design canvas (not the bars around it), replacing what was there. On a software renderer the
    // fill waits for the next draw, which may cover it (a full-screen panel) and so make it needless; any
    // other use of the painter, and the end of the frame, carries it out first.
    void Clear(engine::Color colour);
    // Ends a frame: scaled copies not drawn for a while are let go.
    void EndFrame();

    // A layer that a frame draws first, over the whole canvas, from inputs that `key` describes in full (the
    // frame renderer's background and scene sprites). On an offscreen canvas the layer as drawn is kept when
    // the same key is drawn in two frames running; from then on BeginLayer puts it back in one copy and
    // returns true, and the caller draws nothing of it. Otherwise it returns false: the caller draws the
    // layer and then calls EndLayer.
    bool BeginLayer(const std::string& key);
    void EndLayer();
    // Draws a texture at output pixels, unmapped (texts already rendered at the output's scale).
    void OutputImage(SDL_Texture* texture, engine::Rect output, engine::Color tint);
    void FillRect(engine::Rect rect, engine::Color colour);
    void OutlineRect(engine::Rect rect, float thickness, engine::Color colour);
    void FillEllipse(engine::Rect bounds, engine::Color colour);
    void OutlineEllipse(engine::Rect bounds, float thickness, engine::Color colour);
    // `source` null means the whole texture.
    void Image(SDL_Texture* texture, const SDL_Rect* source, engine::Rect dest, engine::Color tint);
    void NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, engine::Rect dest, engine::Color tint);

    // The same kinds under a full affine map from the object's local pixels (y down) to design pixels.
    void FillRect(engine::Rect local, const engine::Affine2D& m, engine::Color colour);
    void OutlineRect(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour);
    void FillEllipse(engine::Rect local, const engine::Affine2D& m, engine::Color colour);
    void OutlineEllipse(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour);
    void Image(SDL_Texture* texture, const SDL_Rect* source, engine::Rect local, const engine::Affine2D& m,
               engine::Color tint);
    void NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, engine::Rect local,
                   const engine::Affine2D& m, engine::Color tint);

    // Clipping to a rectangle (UI objects with overflow hidden, loaders that crop); nests by intersection.
    void PushClip(engine::Rect rect);
    void PopClip();

private:
    // Sets the texture's colour, alpha and blend mode for one draw; `unscaled` when it is copied pixel for pixel.
    void Tint(SDL_Texture* texture, engine::Color tint, bool unscaled = false);
    // Points on an ellipse, enough that the edge looks round at any size on the canvas.
    static int Segments(engine::Rect bounds);
    // Carries out a waiting clear.
    void Settle();
    void FillOutputRect(engine::Rect output, engine::Color colour);
    void FillOutputRect(engine::Rect output, SDL_Color colour);
    // Draws the source part of the texture into the output rectangle by a cheaper path that gives the same
    // pixels, when there is one on this renderer; false when the caller must draw it as it stands.
    bool DrawCheaply(SDL_Texture* texture, const SDL_Rect* source, engine::Rect output, engine::Color tint);
    // Whether the output pixels lie inside the clip (the whole target when nothing clips).
    bool Unclipped(const SDL_Rect& pixels) const;
    bool InsideTarget(const SDL_Rect& pixels) const;
    // The pixels a draw may change now: the clip's within the target, or the whole target.
    SDL_Rect Bounds() const;
    // The offscreen canvas's surface when the renderer draws into it now, its queued draws done; else null.
    SDL_Surface* Direct();
    static engine::Rect MapRect(engine::Rect local, const engine::Affine2D& m) {
        return engine::Rect{m.tx + local.x * m.a, m.ty + local.y * m.d, local.width * m.a, local.height * m.d};
    }
    // A ring (thickness > 0) or a disc (thickness 0) of an ellipse, mapped point by point.
    void EllipseGeometry(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Surface* canvas_ = nullptr;  // the offscreen canvas this renderer draws into, if it is one
    struct PendingClear {
        SDL_Color colour;
        SDL_FRect rect;
    };
    std::optional<PendingClear> clear_;  // a clear not carried out yet
    std::string layerDrawing_;       // the key of the layer being drawn, between BeginLayer and EndLayer
    std::string layerDrawn_;         // the key of the layer the last frame drew
    std::string layerKept_;          // the key of the kept pixels
    std::vector<std::uint32_t> layerPixels_;
    ScaledCopies scaled_;
    engine::Vector2 offset_{0, 0};
    float scale_ = 1;
    static constexpr int MaxClipDepth = 16;
    SDL_Rect clips_[MaxClipDepth]{};
    int clipDepth_ = 0;
    int clipOverflow_ = 0;
};

}  // namespace plat::sdl
