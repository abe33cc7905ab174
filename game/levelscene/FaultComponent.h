#pragma once
// One item to find, as the level scene shows it: a scene object of the item template with a sprite renderer
// and a rectangular tap area. Given its item (SetData), it names its object after the item, shows the item's
// scene sprite and takes the item's placement: position, scale and rotation, and the size and offset of its
// tap area, all from hundredths of a world unit. The item is applied by whichever of the data and the
// component's start comes last; an item without a placement keeps the template's transform and tap area.
#include <cstdint>
#include <memory>

#include "game/game/LevelItem.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace seekpix {

class FaultComponent final : public plat::engine::Component {
public:
    // The component type that the item template names.
    static constexpr const char* TypeName = "FaultComponent";
    // Objects of items are named this followed by the item id.
    static constexpr const char* ObjectNamePrefix = "FaultItem_";

private:
    std::shared_ptr<LevelItem> _data;

public:
    std::int32_t ItemId = 0;

private:
    bool started_ = false;
    bool dataPending_ = false;
    plat::engine::Ref<plat::engine::SpriteRenderer> renderer_;
    plat::engine::Ref<plat::engine::BoxCollider2D> collider_;

public:
    void SetData(std::shared_ptr<LevelItem> item);
    void Apply();
    void ApplySprite();
    // Tap area and sprite together: an inactive item is neither seen nor hit.
    void SetActive(bool active);
    bool IsActive() const;
    const std::shared_ptr<LevelItem>& Data() const { return _data; }
    // Kept with the class; the level scene applies through SetData.
    void TryApply();

protected:
    void Start() override;
};

}  // namespace seekpix
