/*
 * Holds an item's data until the engine has started the component, then writes it to the scene
 * object in one pass. SetData and Start both lead to Apply, guarded by started_ and dataPending_,
 * because the renderer and collider are looked up only in Start. SetActive later hides the item
 * and brings it back.
 */
#include "game/levelscene/FaultComponent.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace seekpix {

void FaultComponent::Start() {
    renderer_ = GetComponent<plat::engine::SpriteRenderer>();
    collider_ = GetComponent<plat::engine::BoxCollider2D>();
    if (renderer_) renderer_->SetEnabled(true);
    started_ = true;
    if (dataPending_) Apply();
}

void FaultComponent::SetData(std::shared_ptr<LevelItem> item) {
    _data = std::move(item);
    if (_data) ItemId = _data->Id;
    dataPending_ = true;
    if (started_) Apply();
}

void FaultComponent::Apply() {
    dataPending_ = false;
    gameObject().SetName(ObjectNamePrefix + std::to_string(ItemId));
    SetActive(true);
    ApplySprite();
    const std::shared_ptr<ItemConfigData> placement = _data ? _data->Placement : nullptr;
    if (!placement) return;
    auto& t = transform();
    // A configured position of 250, -120 becomes 2.5, -1.2, relative to the parent object.
    t.SetLocalPosition({placement->Position.x / 100, placement->Position.y / 100, 0});
    t.SetLocalScale({placement->Scale.x / 100, placement->Scale.y / 100, 0});
    t.SetLocalRotation(placement->Rotation);
    if (collider_) {
        collider_->size = {placement->Size.x / 100, placement->Size.y / 100};
        collider_->offset = {placement->Offset.x / 100, placement->Offset.y / 100};
    }
}

void FaultComponent::ApplySprite() {
    if (renderer_ && _data) renderer_->sprite = _data->GetSceneSprite();
}

void FaultComponent::SetActive(bool active) {
    if (collider_) collider_->SetEnabled(active);
    if (renderer_) renderer_->SetEnabled(active);
}

// Answers from the tap area alone: without a collider the result is false, whatever the sprite
// shows.
bool FaultComponent::IsActive() const { return collider_ && collider_->enabled(); }

void FaultComponent::TryApply() {
    if (dataPending_ && started_) Apply();
}

}  // namespace seekpix
