#pragma once
// One button of the level editor's item list: the icon and id of an item not yet placed. A click asks the
// editor to place the item (LevelEditor_SelectLevelItem with the item). Its UI image is named in the
// template by the "image" property (a child's name); the label is the first text among its children.
#include <cstdint>
#include <memory>
#include <string>

#include "game/game/LevelItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UIImage.h"
#include "platform/engine/widgets/UIText.h"

namespace seekpix {

class BgItemViewCom : public plat::engine::Component {
public:
    static constexpr const char* TypeName = "BgItemViewCom";

    std::int32_t ItemId() const { return itemId_; }
    const std::shared_ptr<LevelItem>& Item() const { return item_; }

    void SetItem(std::shared_ptr<LevelItem> item);
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadProperties(const nlohmann::json& properties) override;

private:
    void Bind();
    void OnClick();

    std::string imagePath_;
    plat::engine::Ref<plat::engine::UIImage> _image;
    plat::engine::Ref<plat::engine::UIButton> ItemButton;
    plat::engine::Ref<plat::engine::UIText> Label;
    std::int32_t itemId_ = 0;
    bool Bound = false;
    bool HasItem = false;
    std::shared_ptr<LevelItem> item_;
};

}  // namespace seekpix
