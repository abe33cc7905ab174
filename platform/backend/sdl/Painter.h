#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/backend/sdl/Letterbox.h"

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
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* Renderer() const { return renderer_; }

    // Design pixels to output pixels: output = offset + design * scale.
    void SetMapping(engine::Vector2 offset, float scale);
    void SetMapping(const Letterbox& box);
    float Scale() const { return scale_; }
    engine::Vector2 ToOutput(engine::Vector2 design) const {
        return engine::Vector2{offset_.x + design.x * scale_, offset_.y + design.y * scale_};
    }
    engine::Rect ToOutput(engine::Rect design) const;

    // Fills the design canvas (not the bars around it), replacing what was there.
    void Clear(engine::Color colour);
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
    void Tint(SDL_Texture* texture, engine::Color tint);
    // Points on an ellipse, enough that the edge looks round at any size on the canvas.
    static int Segments(engine::Rect bounds);
    void FillOutputRect(engine::Rect output, engine::Color colour);
    static engine::Rect MapRect(engine::Rect local, const engine::Affine2D& m) {
        return engine::Rect{m.tx + local.x * m.a, m.ty + local.y * m.d, local.width * m.a, local.height * m.d};
    }
    // A ring (thickness > 0) or a disc (thickness 0) of an ellipse, mapped point by point.
    void EllipseGeometry(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour);

    SDL_Renderer* renderer_;
    engine::Vector2 offset_{0, 0};
    float scale_ = 1;
    static constexpr int MaxClipDepth = 16;
    SDL_Rect clips_[MaxClipDepth]{};
    int clipDepth_ = 0;
    int clipOverflow_ = 0;
};

}  // namespace plat::sdl
