/*
 * Shows a level item's icon and id on a button and broadcasts the item when clicked. SetItem may
 * come before or after Start: Bound and HasItem record which has happened, and whichever comes
 * second draws the item.
 */
#include "game/editor/BgItemViewCom.h"

#include "core/events/EventCenter.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace seekpix {

void BgItemViewCom::LoadProperties(const nlohmann::json& properties) {
    plat::engine::JsonProperties::Read(properties, "image", imagePath_);
}

void BgItemViewCom::Awake() {
    // Clears both flags, so an item set before Awake would not be drawn by Start.
    Bound = false;
    HasItem = false;
    if (plat::engine::Transform* image = imagePath_.empty() ? nullptr : transform().Find(imagePath_))
        _image = image->GetComponent<plat::engine::UIImage>();
}

void BgItemViewCom::Start() {
    ItemButton = GetComponent<plat::engine::UIButton>();
    Label = GetComponentInChildren<plat::engine::UIText>();
    Bind();
    if (Bound && HasItem) Refresh();
}

void BgItemViewCom::OnDestroy() {
    if (plat::engine::UIButton* button = ItemButton.get()) button->onClick.RemoveListener(this, &BgItemViewCom::OnClick);
}

void BgItemViewCom::Bind() {
    // Keeps a second call from adding the click listener again, which would broadcast one click
    // twice.
    if (Bound) return;
    if (plat::engine::UIButton* button = ItemButton.get()) button->onClick.AddListener(this, &BgItemViewCom::OnClick);
    Bound = true;
}

void BgItemViewCom::SetItem(std::shared_ptr<LevelItem> item) {
    item_ = std::move(item);
    HasItem = true;
    // Id 0 stands for a null item, which is drawn as "0" without an icon.
    itemId_ = item_ ? item_->Id : 0;
    if (Bound) Refresh();
}

void BgItemViewCom::Refresh() {
    if (plat::engine::UIText* label = Label.get()) label->text = std::to_string(itemId_);
    if (plat::engine::UIImage* image = _image.get()) image->sprite = item_ ? item_->GetIconSprite() : nullptr;
}

void BgItemViewCom::OnClick() {
    EventCenter::Broadcast<std::shared_ptr<LevelItem>>(EventId::LevelEditor_SelectLevelItem, item_);
}

}  // namespace seekpix
