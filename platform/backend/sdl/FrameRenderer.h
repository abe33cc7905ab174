#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/backend/sdl/Affine.h"
#include "platform/backend/sdl/EngineTextures.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextRenderer.h"

namespace plat::engine {
class SceneObject;
struct UIWidgetNode;
}
namespace plat::toolkit {
class GComponent;
struct RenderNode;
}

namespace plat::sdl {

// Draws one frame of the game: the main camera's background, the scene's sprites through the camera (far
// to near, then by sorting order, then in scene order), the engine's built-in widgets in canvas order, then
// the UI root in UI order, each object by its kind, with scene objects hosted in UI graphs and skeleton
// parts drawn in their place in the UI. Both backends use it: the window on its renderer, headless runs on
// the offscreen canvas.
//
// A texture the game hands to a loader (the toolkit's opaque native handle) is an engine Texture2D.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontSet& fonts);

    // Draws the frame; the painter's mapping places the design canvas. `screenScale` is the engine's
    // screen pixels per design pixel (the UI's global coordinates are screen pixels).
    void Draw(Painter& painter, const plat::toolkit::GComponent* uiRoot, float screenScale);
    TextCache& Cache() { return cache_; }

    static constexpr float UiPixelsPerUnit = 100;

    // Which CJK face a text uses: kana make it Japanese, Hangul Korean, other Han characters Chinese.
    static CjkFace FaceForText(const std::string& utf8);

private:
    struct Item {
        SDL_Texture* texture;
        SDL_Rect source;
        RectF local;  // in the sprite's units, y down
        Affine map;   // sprite units (y down) to design pixels
        Colour colour;
        float z;
        int sortingOrder;
        std::size_t order;
    };
    void CollectSprites(const plat::engine::SceneObject& object, const Affine& toDesign, std::vector<Item>& out,
                        std::size_t& order, bool skipHosted);
    void DrawItems(Painter& painter, std::vector<Item>& items);
    void DrawWidget(Painter& painter, const plat::engine::UIWidgetNode& node);
    void DrawInputField(Painter& painter, const plat::engine::UIWidgetNode& node, RectF box);
    void DrawNode(Painter& painter, const plat::toolkit::RenderNode& node, float screenToDesign);
    void DrawText(Painter& painter, const std::string& text, int size, bool bold, Colour colour, int align, int valign,
                  RectF local, const Affine& m);
    static bool IsBoldFont(const std::string& fontOrAlias);

    EngineTextures textures_;
    FontSet& fonts_;
    TextRenderer text_;
    TextCache cache_;
    std::unordered_set<const plat::engine::SceneObject*> hosted_;
};

}  // namespace plat::sdl
