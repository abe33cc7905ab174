#include "platform/backend/sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/backend/sdl/TextAudit.h"
#include "platform/backend/sdl/TextBox.h"
#include "platform/backend/sdl/TextureFacts.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/overlay/OverlayLayer.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIImage.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIText.h"
#include "platform/engine/widgets/UIWalk.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/GoWrapper.h"
#include "platform/toolkit/UIRenderWalk.h"

namespace plat::sdl {
namespace {

using plat::engine::SceneObject;

// A UI object's colour with the alpha its parents pass down.
engine::Color Faded(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

engine::Color Multiply(const engine::Color& a, const engine::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Canvas pixels (y up from the bottom left) to design pixels (y down): the canvas is the design canvas.
engine::Rect CanvasToDesign(const engine::Rect& r) {
    return {r.x, engine::UICanvas::Height - (r.y + r.height), r.width, r.height};
}

const SceneObject* HostedObject(const plat::toolkit::GGraph& graph) {
    const auto& wrapper = graph.nativeObject();
    if (!wrapper || wrapper->isDisposed()) return nullptr;
    return wrapper->wrapTarget().get();
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : textures_(renderer), fonts_(fonts), text_(fonts), cache_(renderer, text_), softDot_(MakeSoftDot()) {}

CjkFace FrameRenderer::FaceForText(const std::string& utf8) {
    bool han = false;
    for (char32_t cp : engine::Utf8::Decode(utf8)) {
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)) return CjkFace::Japanese;
        if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            return CjkFace::Korean;
        if (cp >= 0x4E00 && cp <= 0x9FFF) han = true;
    }
    (void)han;
    return CjkFace::Chinese;
}

void FrameRenderer::CollectSprites(const SceneObject& object, const engine::Affine2D& toDesign, std::vector<Item>& out,
                                   std::size_t& order, bool skipHosted) {
    if (!object.activeInHierarchy()) return;
    if (skipHosted && hosted_.count(&object)) return;
    const plat::engine::Transform& t = object.transform();
    for (const auto* r : object.GetComponents<plat::engine::SpriteRenderer>()) {
        if (!r->enabled() || !r->sprite || !r->sprite->texture) continue;
        const plat::engine::Sprite& s = *r->sprite;
        SDL_Texture* tex = textures_.Of(s.texture);
        if (!tex) continue;
        int texH = s.texture->height;
        // Sprite rectangles count rows from the texture's bottom; SDL counts them from the top.
        SDL_Rect src{static_cast<int>(s.rect.x), static_cast<int>(texH - s.rect.y - s.rect.height),
                     static_cast<int>(s.rect.width), static_cast<int>(s.rect.height)};
        plat::engine::Rect b = s.bounds();
        plat::engine::Vector2 drawn = r->drawnSize();
        // Sliced and tiled sprites stretch over their drawn size about the same pivot.
        float w = drawn.x, h = drawn.y;
        float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        if (r->drawMode == plat::engine::SpriteDrawMode::Simple) {
            x0 = b.x;
            y0 = b.y;
            w = b.width;
            h = b.height;
        }
        // Sprite space is y up; the quad is given y down, so the texture's top row lands on the top edge.
        engine::Affine2D flip = engine::Affine2D::Scale(r->flipX ? -1.0f : 1.0f, r->flipY ? 1.0f : -1.0f);
        engine::Affine2D map = toDesign * t.localToWorldMatrix() * flip;
        out.push_back(Item{tex, src, engine::Rect{x0, -(y0 + h), w, h}, map, r->color, t.position().z,
                           r->sortingOrder, order++});
    }
    for (const auto* system : object.GetComponents<plat::engine::ParticleSystem>()) {
        if (!system->enabled() || system->particles().empty()) continue;
        const plat::engine::Sprite* s = system->sprite && system->sprite->texture ? system->sprite.get() : nullptr;
        SDL_Texture* tex = s ? textures_.Of(s->texture) : textures_.Of(softDot_);
        if (!tex) continue;
        SDL_Rect src{0, 0, softDot_->width, softDot_->height};
        if (s)
            src = SDL_Rect{static_cast<int>(s->rect.x), static_cast<int>(s->texture->height - s->rect.y - s->rect.height),
                           static_cast<int>(s->rect.width), static_cast<int>(s->rect.height)};
        // Particles live in the emitter's space (y up); each is a square about its position.
        const engine::Affine2D map = toDesign * t.localToWorldMatrix() * engine::Affine2D::Scale(1, -1);
        const float z = t.position().z;
        for (const auto& p : system->particles()) {
            const float edge = system->SizeOf(p);
            if (edge <= 0) continue;
            out.push_back(Item{tex, src, engine::Rect{p.position.x - edge / 2, -p.position.y - edge / 2, edge, edge},
                               map, system->ColorOf(p), z, system->sortingOrder, order++});
        }
    }
    for (const auto* s : object.GetComponents<plat::skeleton::SkeletonComponent>()) {
        if (!s->enabled() || !s->Skeleton()) continue;
        out.push_back(Item{nullptr, SDL_Rect{}, engine::Rect{}, toDesign * t.localToWorldMatrix(), engine::Color::white(),
                           t.position().z, 0, order++, s->Skeleton()});
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)) CollectSprites(child->gameObject(), toDesign, out, order, skipHosted);
}

std::shared_ptr<plat::engine::Texture2D> FrameRenderer::MakeSoftDot() {
    // White, its alpha falling smoothly from the centre to nothing at the edge.
    constexpr int N = 64;
    auto dot = std::make_shared<plat::engine::Texture2D>();
    dot->name = "soft-dot";
    dot->width = dot->height = N;
    dot->rgba.resize(static_cast<std::size_t>(N * N * 4));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (N / 2.0f) - 1, dy = (static_cast<float>(y) + 0.5f) / (N / 2.0f) - 1;
            const float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            const float a = (1 - d) * (1 - d) * (1 + 2 * d);  // smoothstep from the edge inwards
            std::uint8_t* px = dot->rgba.data() + static_cast<std::size_t>((y * N + x) * 4);
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return dot;
}

void FrameRenderer::SortItems(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;  // the camera looks along +z: farther first
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
}

std::string FrameRenderer::SceneLayerKey(const engine::Color& background, const std::vector<Item>& items) {
    // Everything the layer's pixels depend on, in drawing order: the background, then each sprite's pixels
    // (by the id its texture's upload got), source, rectangle, map and colour. A skeleton's pose is not kept
    // here, so a layer with one is drawn every frame; so is one of the background alone (a clear costs no
    // more than putting it back).
    if (items.empty()) return {};
    std::string key;
    key.reserve(items.size() * 96 + 16);
    auto put = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(background);
    for (const Item& i : items) {
        const std::uint64_t id = i.skeleton ? 0 : TextureFacts::Id(i.texture);
        if (id == 0) return {};
        put(id);
        put(i.source);
        put(i.local);
        put(i.map);
        put(i.colour);
    }
    return key;
}

void FrameRenderer::DrawItems(Painter& painter, std::vector<Item>& items) {
    SortItems(items);
    for (const Item& i : items) {
        if (i.skeleton)
            DrawSkeleton(painter, *i.skeleton, i.map, i.colour);
        else
            painter.Image(i.texture, &i.source, i.local, i.map, i.colour);
    }
}

void FrameRenderer::DrawSkeleton(Painter& painter, const plat::skeleton::SkeletonAnimation& skeleton,
                                 const engine::Affine2D& base, engine::Color tint) {
    for (const auto& part : skeleton.Pose()) {
        engine::Color c{part.color.r * tint.r, part.color.g * tint.g, part.color.b * tint.b,
                        part.color.a * part.alpha * tint.a};
        engine::Rect local{-part.width / 2, -part.height / 2, part.width, part.height};
        engine::Affine2D pm = base * part.world;
        switch (part.shape) {
            case plat::skeleton::PartShape::Ellipse: painter.FillEllipse(local, pm, c); break;
            case plat::skeleton::PartShape::Rectangle: painter.FillRect(local, pm, c); break;
            case plat::skeleton::PartShape::Image: {
                // An image that could not be had draws nothing rather than a stand-in box. A part that is
                // wholly clear draws nothing either, so its image is not decoded until the part first shows:
                // an animation that fades its parts in costs the first frame none of their decoding.
                if (c.a <= 0) break;
                const plat::engine::Sprite* s = part.sprite;
                SDL_Texture* t = s && s->texture ? textures_.Of(s->texture) : nullptr;
                if (!t) break;
                // Sprite rectangles count rows from the texture's bottom; SDL counts them from the top.
                const SDL_Rect src{static_cast<int>(s->rect.x),
                                   static_cast<int>(s->texture->height - s->rect.y - s->rect.height),
                                   static_cast<int>(s->rect.width), static_cast<int>(s->rect.height)};
                // Part units are y up; the quad is given y down, so the image's top row lands on the top edge.
                painter.Image(t, &src, local, pm * engine::Affine2D::Scale(1, -1), c);
                break;
            }
        }
    }
}

void FrameRenderer::Draw(Painter& painter, const plat::toolkit::GComponent* uiRoot, float screenScale) {
    const float toDesign = screenScale > 0 ? 1.0f / screenScale : 1.0f;
    // Scene objects hosted in UI graphs are drawn with the UI, not also through the camera.
    std::vector<plat::toolkit::RenderNode> nodes;
    hosted_.clear();
    if (uiRoot) {
        nodes = plat::toolkit::UIRenderWalk::Collect(*uiRoot);
        for (const auto& n : nodes)
            if (n.kind == plat::toolkit::ObjectKind::Graph)
                if (const auto* o = HostedObject(static_cast<const plat::toolkit::GGraph&>(*n.object))) hosted_.insert(o);
    }

    plat::engine::Camera* camera = plat::engine::Camera::main();
    const engine::Color background = camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1};
    std::vector<Item> items;
    if (camera && camera->orthographicSize > 0) {
        auto p = camera->gameObject().transform().position();
        float k = static_cast<float>(Letterbox::DesignHeight) / 2.0f / camera->orthographicSize;
        // World units (y up) to design pixels (y down), the camera's centre at the canvas centre.
        engine::Affine2D world{k, 0, 0, -k, static_cast<float>(Letterbox::DesignWidth) / 2.0f - p.x * k,
                     static_cast<float>(Letterbox::DesignHeight) / 2.0f + p.y * k};
        std::size_t order = 0;
        plat::engine::World::Get().ForEachObject([&](SceneObject& o) {
            if (o.transform().parent() == nullptr) CollectSprites(o, world, items, order, true);
        });
        SortItems(items);
    }
    // The background and the scene's sprites make the frame's first layer; a scene that did not change since
    // the frame before is put back as it was drawn.
    const std::string key = SceneLayerKey(background, items);
    if (key.empty() || !painter.BeginLayer(key)) {
        painter.Clear(background);
        DrawItems(painter, items);
        if (!key.empty()) painter.EndLayer();
    }
    for (const auto& n : nodes) DrawNode(painter, n, toDesign);
    for (const auto& w : plat::engine::UIWalk::Collect()) DrawWidget(painter, w);
    DrawOverlays(painter);
    painter.EndFrame();
    cache_.EndFrame();
    textures_.Sweep();
}

void FrameRenderer::DrawOverlays(Painter& painter) {
    overlayShapes_.clear();
    plat::engine::OverlayLayer::Collect(overlayShapes_);
    for (const auto& shape : overlayShapes_) {
        const engine::Rect& rect = shape.rect;
        switch (shape.kind) {
            case plat::engine::OverlayShapeKind::Rect: painter.FillRect(rect, shape.color); break;
            case plat::engine::OverlayShapeKind::Ellipse: painter.FillEllipse(rect, shape.color); break;
            case plat::engine::OverlayShapeKind::Image:
                if (shape.texture)
                    if (SDL_Texture* t = textures_.Of(shape.texture)) painter.Image(t, nullptr, rect, shape.color);
                break;
            case plat::engine::OverlayShapeKind::Text:
                DrawText(painter, shape.text, shape.fontSize, shape.bold, shape.color, static_cast<int>(shape.align), 1,
                         engine::Rect{0, 0, rect.width, rect.height}, engine::Affine2D::Translate(rect.x, rect.y));
                break;
        }
    }
}

void FrameRenderer::DrawWidget(Painter& painter, const plat::engine::UIWidgetNode& node) {
    using namespace plat::engine;
    const SceneObject& o = node.widget->sceneObject();
    const Rect box = CanvasToDesign(node.rect);
    if (node.clip) painter.PushClip(CanvasToDesign(*node.clip));
    if (const auto* image = o.GetComponent<UIImage>(); image && image->enabled()) {
        Color tint = image->color;
        if (const auto* button = o.GetComponent<UIButton>(); button && button->enabled())
            tint = Multiply(tint, button->CurrentTint());
        const Sprite* s = image->sprite && image->sprite->texture ? image->sprite.get() : nullptr;
        if (SDL_Texture* t = s ? textures_.Of(s->texture) : nullptr) {
            // Sprite rectangles count rows from the texture's bottom; SDL counts them from the top.
            const SDL_Rect src{static_cast<int>(s->rect.x), static_cast<int>(s->texture->height - s->rect.y - s->rect.height),
                               static_cast<int>(s->rect.width), static_cast<int>(s->rect.height)};
            painter.Image(t, &src, CanvasToDesign(image->DrawnRect(node.rect)), tint);
        } else {
            painter.FillRect(box, tint);
        }
        if (image->outlineWidth > 0) painter.OutlineRect(box, image->outlineWidth, image->outlineColor);
    }
    if (const auto* text = o.GetComponent<UIText>(); text && text->enabled() && !text->text.empty()) {
        TextStyle style;
        style.size = text->fontSize;
        style.bold = text->bold;
        style.align = static_cast<TextAlign>(text->alignment);
        style.wrapWidth = text->wrap ? static_cast<int>(box.width) : 0;
        style.face = FaceForText(text->text);
        DrawTextBox(painter, cache_, text->text, style, text->color, box,
                    static_cast<VerticalAlign>(text->verticalAlignment));
    }
    if (const auto* field = o.GetComponent<UIInputField>(); field && field->enabled()) DrawInputField(painter, node, box);
    if (node.clip) painter.PopClip();
}

void FrameRenderer::DrawInputField(Painter& painter, const plat::engine::UIWidgetNode& node, engine::Rect box) {
    const auto& field = *node.widget->GetComponent<plat::engine::UIInputField>();
    const bool empty = field.text().empty();
    const std::string& shown = empty ? field.placeholder : field.text();
    TextStyle style;
    style.size = field.fontSize;
    style.face = FaceForText(shown);
    const engine::Rect inner{box.x + field.padding, box.y, std::max(0.0f, box.width - 2 * field.padding), box.height};
    // A text longer than the field slides left so that the caret stays in view.
    const float caretX = empty ? 0 : static_cast<float>(text_.Measure(field.TextBeforeCaret(), style).width);
    const float shift = std::max(0.0f, caretX + plat::engine::UIInputField::CaretWidth - inner.width);
    painter.PushClip(inner);
    if (!shown.empty())
        DrawTextBox(painter, cache_, shown, style, empty ? field.placeholderColor : field.textColor,
                    engine::Rect{inner.x - shift, inner.y, inner.width + shift, inner.height}, VerticalAlign::Middle);
    if (field.CaretVisible()) {
        const float h = static_cast<float>(field.fontSize) * 1.2f;
        painter.FillRect(engine::Rect{inner.x + caretX - shift, box.y + (box.height - h) / 2,
                                      plat::engine::UIInputField::CaretWidth, h},
                         field.caretColor);
    }
    painter.PopClip();
}

std::string FrameRenderer::PathOf(const plat::toolkit::GObject& object) {
    std::string path = object.name;
    for (const plat::toolkit::GObject* o = object.parent(); o && o->parent(); o = o->parent())
        path = o->name + "/" + path;
    return path;
}

bool FrameRenderer::IsBoldFont(const std::string& fontOrAlias) {
    // A text field names a font or an alias of the toolkit's font registry; the set draws every name with its
    // Latin and CJK faces, in the bold style where the font the name stands for is a bold one.
    if (fontOrAlias.empty()) return false;
    const auto font = plat::toolkit::FontManager::GetFont(fontOrAlias);
    return font && font->name.find("Bold") != std::string::npos;
}

void FrameRenderer::DrawText(Painter& painter, const std::string& text, int size, bool bold, engine::Color colour,
                             int align, int valign, engine::Rect local, const engine::Affine2D& m, bool wrap,
                             int visibleCharacters, const plat::toolkit::GTextField* field) {
    TextStyle style;
    style.size = size;
    style.bold = bold;
    style.align = static_cast<TextAlign>(align);
    style.face = FaceForText(text);
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(local.width)) : 0;
    style.visibleCharacters = visibleCharacters;
    if (m.AxisAligned() && std::fabs(m.a - m.d) < 1e-4f) {
        // Unrotated: set at the object's scale, so the glyphs are rasterised at the size they appear.
        TextStyle scaled = style;
        scaled.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * m.a)));
        scaled.wrapWidth = wrap ? std::max(1, static_cast<int>(local.width * m.a)) : 0;
        engine::Rect box{m.tx + local.x * m.a, m.ty + local.y * m.d, local.width * m.a, local.height * m.d};
        const TextBoxFit fit = DrawTextBox(painter, cache_, text, scaled, colour, box, static_cast<VerticalAlign>(valign));
        if (field && !text.empty() && TextAudit::Enabled())
            TextAudit::NoteFieldText(PathOf(*field), text,
                                     static_cast<int>(std::lround(static_cast<float>(scaled.size) * painter.Scale())),
                                     fit.textWidth, fit.textHeight, fit.boxWidth, fit.boxHeight);
        return;
    }
    TextCache::Entry e = cache_.Get(text, style);
    if (!e.texture) return;
    float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    float x = align == 0 ? 0 : align == 1 ? (local.width - w) / 2 : local.width - w;
    float y = valign == 0 ? 0 : valign == 1 ? (local.height - h) / 2 : local.height - h;
    painter.Image(e.texture, nullptr, engine::Rect{local.x + x, local.y + y, w, h}, m, colour);
}

void FrameRenderer::DrawNode(Painter& painter, const plat::toolkit::RenderNode& node, float toDesign) {
    using plat::toolkit::ObjectKind;
    const engine::Affine2D m = engine::Affine2D::Scale(toDesign, toDesign) * node.transform;
    const engine::Rect box{0, 0, node.object->width(), node.object->height()};
    bool clipped = node.clip.has_value();
    if (clipped)
        painter.PushClip(engine::Rect{node.clip->x * toDesign, node.clip->y * toDesign, node.clip->width * toDesign,
                               node.clip->height * toDesign});
    switch (node.kind) {
        case ObjectKind::Image: {
            const auto& image = static_cast<const plat::toolkit::GImage&>(*node.object);
            SDL_Texture* t = textures_.Of(image.texture);
            const auto& r = image.texture.region;
            SDL_Rect src{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
            if (src.w <= 0 || src.h <= 0) SDL_QueryTexture(t, nullptr, nullptr, &src.w, &src.h);
            engine::Color c = Faded(image.color, node.alpha);
            if (const auto& g = image.texture.scale9Grid) {
                SliceInsets in{static_cast<int>(g->x), static_cast<int>(g->y),
                               static_cast<int>(static_cast<float>(src.w) - g->x - g->width),
                               static_cast<int>(static_cast<float>(src.h) - g->y - g->height)};
                painter.NineSlice(t, src, in, box, m, c);
            } else {
                painter.Image(t, &src, box, m, c);
            }
            break;
        }
        case ObjectKind::Loader: {
            const auto& loader = static_cast<const plat::toolkit::GLoader&>(*node.object);
            SDL_Texture* t = textures_.Of(loader.texture());
            if (!t) break;
            const auto& r = loader.texture().region;
            SDL_Rect src{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
            if (src.w <= 0 || src.h <= 0) {
                src.x = src.y = 0;
                SDL_QueryTexture(t, nullptr, nullptr, &src.w, &src.h);
            }
            engine::Rect cr = loader.contentRect();
            engine::Rect content{cr.x, cr.y, cr.width, cr.height};
            // Content that leaves the box (a cover fill) is cut at the box.
            bool crops = content.x < 0 || content.y < 0 || content.x + content.width > box.width ||
                         content.y + content.height > box.height;
            if (crops && m.AxisAligned()) painter.PushClip(engine::Rect{m.tx, m.ty, box.width * m.a, box.height * m.d});
            painter.Image(t, &src, content, m, Faded(loader.color, node.alpha));
            if (crops && m.AxisAligned()) painter.PopClip();
            break;
        }
        case ObjectKind::Graph: {
            const auto& graph = static_cast<const plat::toolkit::GGraph&>(*node.object);
            if (graph.shape() == plat::toolkit::ShapeType::Rect) {
                painter.FillRect(box, m, Faded(graph.fillColor(), node.alpha));
                if (graph.lineSize() > 0)
                    painter.OutlineRect(box, graph.lineSize(), m, Faded(graph.lineColor(), node.alpha));
            } else if (graph.shape() == plat::toolkit::ShapeType::Ellipse) {
                painter.FillEllipse(box, m, Faded(graph.fillColor(), node.alpha));
                if (graph.lineSize() > 0)
                    painter.OutlineEllipse(box, graph.lineSize(), m, Faded(graph.lineColor(), node.alpha));
            }
            if (const SceneObject* hosted = HostedObject(graph)) {
                // Hosted objects use UI pixels with y up from the graph's origin.
                std::vector<Item> items;
                std::size_t order = 0;
                CollectSprites(*hosted, m * engine::Affine2D::Scale(1, -1), items, order, false);
                for (Item& i : items) i.colour.a *= node.alpha;
                DrawItems(painter, items);
            }
            break;
        }
        case ObjectKind::TextField: {
            const auto& field = static_cast<const plat::toolkit::GTextField&>(*node.object);
            const int align = static_cast<int>(field.format.align), valign = static_cast<int>(field.format.verticalAlign);
            const engine::Color colour = Faded(field.format.color, node.alpha);
            if (field.wordWrap && !field.singleLine) {
                // The whole text is laid out and only its typed part drawn, so a word being typed does not
                // jump to the next line when it outgrows the first.
                DrawText(painter, field.text(), field.format.size, IsBoldFont(field.format.font), colour, align, valign,
                         box, m, true, field.visibleCharacters(), &field);
            } else {
                DrawText(painter, field.displayText(), field.format.size, IsBoldFont(field.format.font), colour, align,
                         valign, box, m, false, -1, &field);
            }
            break;
        }
        case ObjectKind::SkeletonLoader: {
            const auto& loader = static_cast<const plat::toolkit::GLoader3D&>(*node.object);
            const auto& skeleton = loader.content();
            if (!skeleton) break;
            // Skeleton space is in world units, y up, with its origin at the loader's centre; one unit is
            // 100 UI pixels, as everywhere between the scene and the UI.
            engine::Affine2D base = m * engine::Affine2D::Translate(box.width / 2, box.height / 2) *
                                    engine::Affine2D::Scale(UiPixelsPerUnit, -UiPixelsPerUnit);
            DrawSkeleton(painter, *skeleton, base, Faded(loader.color, node.alpha));
            break;
        }
        default:
            break;
    }
    if (clipped) painter.PopClip();
}

}  // namespace plat::sdl
