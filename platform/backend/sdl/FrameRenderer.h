#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/backend/sdl/EngineTextures.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/engine/overlay/OverlayShape.h"

namespace plat::engine {
class SceneObject;
struct UIWidgetNode;
}
namespace plat::toolkit {
class GComponent;
class GObject;
class GTextField;
struct RenderNode;
}
namespace plat::skeleton {
class SkeletonAnimation;
}

namespace plat::sdl {

// Draws one frame of the game: the main camera's background, the scene's sprites and particles through the
// camera (far to near, then by sorting order, then in scene order), then the UI root in UI order, each object by its
// kind, with scene objects hosted in UI graphs and skeleton parts drawn in their place in the UI. Both
// backends use it: the window on its renderer, headless runs on the offscreen canvas. The engine's built-in
// widgets come next, above the UI, in canvas order, and the engine's overlays last, above everything.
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
        engine::Rect local;  // in the sprite's units, y down
        engine::Affine2D map;   // sprite units (y down) to design pixels
        engine::Color colour;
        float z;
        int sortingOrder;
        std::size_t order;
        // A skeleton on a scene object draws its pose in place of a texture; map takes its units (y up).
        const plat::skeleton::SkeletonAnimation* skeleton = nullptr;
    };
    void CollectSprites(const plat::engine::SceneObject& object, const engine::Affine2D& toDesign,
                        std::vector<Item>& out, std::size_t& order, bool skipHosted);
    static void SortItems(std::vector<Item>& items);
    // What the first layer (background and scene sprites, sorted) is drawn from, as bytes; empty when it
    // cannot be told (a skeleton, a texture without facts) or there are no sprites.
    static std::string SceneLayerKey(const engine::Color& background, const std::vector<Item>& items);
    void DrawItems(Painter& painter, std::vector<Item>& items);
    void DrawWidget(Painter& painter, const plat::engine::UIWidgetNode& node);
    void DrawInputField(Painter& painter, const plat::engine::UIWidgetNode& node, engine::Rect box);
    // Every part of the skeleton's pose; base maps skeleton units to design pixels.
    void DrawSkeleton(Painter& painter, const plat::skeleton::SkeletonAnimation& skeleton,
                      const engine::Affine2D& base, engine::Color tint);
    void DrawNode(Painter& painter, const plat::toolkit::RenderNode& node, float screenToDesign);
    // The engine's overlays (OverlayLayer), above everything else.
    void DrawOverlays(Painter& painter);
    // `field`, when given, is the UI text field drawn: whether its text fits goes to the text audit.
    void DrawText(Painter& painter, const std::string& text, int size, bool bold, engine::Color colour, int align,
                  int valign, engine::Rect local, const engine::Affine2D& m, bool wrap = false,
                  int visibleCharacters = -1, const plat::toolkit::GTextField* field = nullptr);
    static bool IsBoldFont(const std::string& fontOrAlias);
    // The object's names from below the UI root down to it, '/' between them.
    static std::string PathOf(const plat::toolkit::GObject& object);
    // What a particle system without a sprite draws.
    static std::shared_ptr<plat::engine::Texture2D> MakeSoftDot();

    EngineTextures textures_;
    FontSet& fonts_;
    TextRenderer text_;
    TextCache cache_;
    std::unordered_set<const plat::engine::SceneObject*> hosted_;
    std::shared_ptr<plat::engine::Texture2D> softDot_;
    std::vector<plat::engine::OverlayShape> overlayShapes_;
};

}  // namespace plat::sdl
