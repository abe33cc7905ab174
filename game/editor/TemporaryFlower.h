#pragma once
// One item placed on the picture in the level editor: its scene sprite, a box tap area by which the
// designer grabs it, and the placement it was given (an entry of a loaded file) or none. The placement is
// applied by whichever of SetItem and the component's start comes last, so a freshly spawned item applies
// after it has been parented. Capture reads the item back in the units of the placement file.
//
// The item's tap area is outlined, so that the designer tells the placed items from the picture's own
// look-alikes and sees the area a player's tap must hit.
#include <cstdint>
#include <memory>

#include "game/game/ItemConfigData.h"
#include "game/game/LevelItem.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace seekpix {

class TemporaryFlower : public plat::engine::Component {
public:
    static constexpr const char* TypeName = "TemporaryFlower";
    static constexpr const char* NamePrefix = "PlacedItem_";
    static constexpr const char* TapAreaName = "TapArea";
    static constexpr plat::engine::Color TapAreaColor{1, 0.84f, 0.1f, 0.95f};
    // In world units: three screen pixels at the editor's zoom.
    static constexpr float TapAreaLineWidth = 0.04f;

    plat::engine::SpriteRenderer* Renderer() const { return renderer_.get(); }
    std::int32_t ItemId() const { return itemId_; }
    const std::shared_ptr<LevelItem>& Item() const { return item_; }

    void SetItem(std::shared_ptr<LevelItem> item, std::shared_ptr<ItemConfigData> entry);
    void Apply();
    // The item's placement now: world position, local scale and the tap area's offset and size in
    // hundredths, each cut toward zero to a whole number, and the rotation in whole degrees. The same
    // object is filled again by every later capture.
    std::shared_ptr<ItemConfigData> Capture();

    // A value in hundredths, cut toward zero. A value read from a file comes back as the same whole number:
    // 0.29 is 28.99999... hundredths as a float, which a plain cut would save as 28 and move the item.
    static float Hundredths(float value);

protected:
    void Start() override;

private:
    // The four sides of the tap area's outline, made on first use, as children that follow the item.
    void ShowTapArea();

    plat::engine::Ref<plat::engine::SpriteRenderer> renderer_;
    std::int32_t itemId_ = 0;
    plat::engine::Ref<plat::engine::BoxCollider2D> collider_;
    bool started_ = false;
    bool hasItem_ = false;
    std::shared_ptr<ItemConfigData> captured_;
    std::shared_ptr<LevelItem> item_;
    std::shared_ptr<ItemConfigData> toApply_;
    plat::engine::Ref<plat::engine::SceneObject> tapArea_[4];
};

}  // namespace seekpix
