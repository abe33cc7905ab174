/*
 * Puts one level item on the editor's picture, outlines its tap area and reads its placement back.
 * Start and SetItem each run Apply only if the other has already happened, so the renderer and the
 * box have been looked up and the item is set by the time they are used. Apply divides the entry's
 * hundredths down to units, and Capture turns the live transform and box into hundredths again.
 */
#include "game/editor/TemporaryFlower.h"

#include <cmath>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"

namespace seekpix {
namespace {

using plat::engine::Vector2;
using plat::engine::Vector3;

// One white pixel, stretched and tinted into the outline's sides.
std::shared_ptr<const plat::engine::Sprite> WhitePixel() {
    // Built on the first call and then shared, so the outlines of all placed items draw from one
    // texture.
    static const std::shared_ptr<const plat::engine::Sprite> pixel = [] {
        auto texture = std::make_shared<plat::engine::Texture2D>();
        texture->name = "editor-white-pixel";
        texture->width = texture->height = 1;
        texture->rgba = {255, 255, 255, 255};
        auto sprite = std::make_shared<plat::engine::Sprite>();
        // The name has to be read before the next line, which moves the texture away and leaves
        // the pointer null.
        sprite->name = texture->name;
        sprite->texture = std::move(texture);
        sprite->rect = {0, 0, 1, 1};
        sprite->pixelsPerUnit = 1;
        return sprite;
    }();
    return pixel;
}

Vector2 FromHundredths(Vector2 v) { return {v.x / 100, v.y / 100}; }
Vector2 ToHundredths(Vector2 v) { return {TemporaryFlower::Hundredths(v.x), TemporaryFlower::Hundredths(v.y)}; }

}  // namespace

float TemporaryFlower::Hundredths(float value) {
    // Far below a hundredth, far above a float's error at the sizes of a picture.
    constexpr double Slack = 1e-3;
    const double h = static_cast<double>(value) * 100;
    // An entry of 29 is applied as 0.29, whose float times 100 is about 28.9999992; the slack
    // lifts it to 29.0009992, cut to 29. Below zero the slack is subtracted, so -0.29 gives -29. A
    // real fraction is still cut: 0.295 gives 29.
    return static_cast<float>(std::trunc(h + (h < 0 ? -Slack : Slack)));
}

void TemporaryFlower::Start() {
    collider_ = GetComponent<plat::engine::BoxCollider2D>();
    renderer_ = GetComponent<plat::engine::SpriteRenderer>();
    started_ = true;
    if (hasItem_) Apply();
}

void TemporaryFlower::SetItem(std::shared_ptr<LevelItem> item, std::shared_ptr<ItemConfigData> entry) {
    item_ = std::move(item);
    toApply_ = std::move(entry);
    // A null item gets id 0 and still counts as set; Apply then names the object with 0 and leaves
    // the renderer's sprite alone.
    itemId_ = item_ ? item_->Id : 0;
    hasItem_ = true;
    if (started_) Apply();
}

void TemporaryFlower::Apply() {
    sceneObject().SetName(NamePrefix + std::to_string(itemId_));
    plat::engine::Transform& t = transform();
    t.SetLocalScale({1, 1, 1});
    if (renderer_ && item_) renderer_->sprite = item_->GetSceneSprite();
    // The entry stays in toApply_, so running Apply again returns a dragged item to this
    // placement. A stored position of 150 becomes 1.5 units.
    if (toApply_) {
        const Vector2 position = FromHundredths(toApply_->Position);
        const Vector2 scale = FromHundredths(toApply_->Scale);
        t.SetLocalPosition({position.x, position.y, 0});
        t.SetLocalScale({scale.x, scale.y, 0});
        t.SetRotation(toApply_->Rotation);
        if (collider_) {
            collider_->size = FromHundredths(toApply_->Size);
            collider_->offset = FromHundredths(toApply_->Offset);
        }
    } else if (collider_ && renderer_ && renderer_->sprite) {
        // A new item's tap area is what the designer sees of it, as the level's tap areas must be; the
        // template's own box fits no item in particular.
        const plat::engine::Rect bounds = renderer_->sprite->bounds();
        collider_->size = bounds.size();
        collider_->offset = bounds.center();
    }
    ShowTapArea();
}

void TemporaryFlower::ShowTapArea() {
    if (!collider_) return;
    const Vector3 scale = transform().localScale();
    // A zero scale would make the widths below infinite, so the outline is left as it was.
    if (scale.x == 0 || scale.y == 0) return;
    // The sides keep one width on the screen whatever the item's scale.
    const float tx = TapAreaLineWidth / std::fabs(scale.x), ty = TapAreaLineWidth / std::fabs(scale.y);
    // Each side lies inside the box with its outer edge on the box's edge. With scale 0.5, ty is
    // 0.08; for a box 2 high at offset 0 the top side is centred at 0.96 and reaches from 0.92 to
    // 1.
    const Vector2 o = collider_->offset, s = collider_->size;
    const struct {
        Vector2 centre, size;
    } sides[4] = {
        {{o.x, o.y + (s.y - ty) / 2}, {s.x, ty}},
        {{o.x, o.y - (s.y - ty) / 2}, {s.x, ty}},
        {{o.x - (s.x - tx) / 2, o.y}, {tx, s.y}},
        {{o.x + (s.x - tx) / 2, o.y}, {tx, s.y}},
    };
    for (int i = 0; i < 4; ++i) {
        if (!tapArea_[i]) {
            tapArea_[i] = plat::engine::SceneObject::Create(TapAreaName);
            tapArea_[i]->transform().SetParent(&transform(), false);
            auto& line = tapArea_[i]->AddComponent<plat::engine::SpriteRenderer>();
            line.sprite = WhitePixel();
            line.drawMode = plat::engine::SpriteDrawMode::Sliced;
            line.color = TapAreaColor;
            // One above the item's own order, so that its sprite does not cover the outline. The
            // order is read only when the side is made.
            if (const auto* item = renderer_.get()) line.sortingOrder = item->sortingOrder + 1;
        }
        tapArea_[i]->transform().SetLocalPosition({sides[i].centre.x, sides[i].centre.y, 0});
        tapArea_[i]->GetComponent<plat::engine::SpriteRenderer>()->size = sides[i].size;
    }
}

std::shared_ptr<ItemConfigData> TemporaryFlower::Capture() {
    if (!captured_) captured_ = std::make_shared<ItemConfigData>();
    const plat::engine::Transform& t = transform();
    const Vector3 position = t.position();
    const Vector3 scale = t.localScale();
    captured_->Id = itemId_;
    captured_->Position = ToHundredths({position.x, position.y});
    captured_->Scale = ToHundredths({scale.x, scale.y});
    captured_->Offset = collider_ ? ToHundredths(collider_->offset) : Vector2{};
    captured_->Size = collider_ ? ToHundredths(collider_->size) : Vector2{};
    captured_->Rotation = std::trunc(t.rotation());
    return captured_;
}

}  // namespace seekpix
