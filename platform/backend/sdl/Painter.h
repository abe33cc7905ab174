#pragma once
#include <SDL2/SDL.h>

#include "platform/backend/sdl/Affine.h"
#include "platform/backend/sdl/Colour.h"
#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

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
    void SetMapping(PointF offset, float scale);
    void SetMapping(const Letterbox& box);
    float Scale() const { return scale_; }
    PointF ToOutput(PointF design) const { return PointF{offset_.x + design.x * scale_, offset_.y + design.y * scale_}; }
    RectF ToOutput(RectF design) const;

    // Fills the design canvas (not the bars around it), replacing what was there.
    void Clear(Colour colour);
    // Draws a texture at output pixels, unmapped (texts already rendered at the output's scale).
    void OutputImage(SDL_Texture* texture, RectF output, Colour tint);
    void FillRect(RectF rect, Colour colour);
    void OutlineRect(RectF rect, float thickness, Colour colour);
    void FillEllipse(RectF bounds, Colour colour);
    void OutlineEllipse(RectF bounds, float thickness, Colour colour);
    // `source` null means the whole texture.
    void Image(SDL_Texture* texture, const SDL_Rect* source, RectF dest, Colour tint);
    void NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, RectF dest, Colour tint);

    // The same kinds under a full affine map from the object's local pixels (y down) to design pixels.
    void FillRect(RectF local, const Affine& m, Colour colour);
    void OutlineRect(RectF local, float thickness, const Affine& m, Colour colour);
    void FillEllipse(RectF local, const Affine& m, Colour colour);
    void OutlineEllipse(RectF local, float thickness, const Affine& m, Colour colour);
    void Image(SDL_Texture* texture, const SDL_Rect* source, RectF local, const Affine& m, Colour tint);
    void NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, RectF local, const Affine& m,
                   Colour tint);

    // Clipping to a rectangle (UI objects with overflow hidden, loaders that crop); nests by intersection.
    void PushClip(RectF rect);
    void PopClip();

private:
    void Tint(SDL_Texture* texture, Colour tint);
    // Points on an ellipse, enough that the edge looks round at any size on the canvas.
    static int Segments(RectF bounds);
    void FillOutputRect(RectF output, Colour colour);
    static RectF MapRect(RectF local, const Affine& m) {
        return RectF{m.tx + local.x * m.a, m.ty + local.y * m.d, local.w * m.a, local.h * m.d};
    }
    // A ring (thickness > 0) or a disc (thickness 0) of an ellipse, mapped point by point.
    void EllipseGeometry(RectF local, float thickness, const Affine& m, Colour colour);

    SDL_Renderer* renderer_;
    PointF offset_{0, 0};
    float scale_ = 1;
    static constexpr int MaxClipDepth = 16;
    SDL_Rect clips_[MaxClipDepth]{};
    int clipDepth_ = 0;
    int clipOverflow_ = 0;
};

}  // namespace plat::sdl
