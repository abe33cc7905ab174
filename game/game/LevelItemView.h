#pragma once
// One icon of the HUD's item bar: the item's icon, a check mark once it is found, and the slide to its slot
// when the bar reorders (0.8 s to x = slot x SlotWidth).
#include <cstdint>
#include <functional>
#include <memory>

#include "game/game/LevelItem.h"
#include "platform/toolkit/GTweener.h"
#include "ui/bindings/game/LevelItemIconCom.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class LevelItemView : public BaseViewCom {
public:
    // UI pixels between the origins of two slots.
    static constexpr float SlotWidth = 201;
    static constexpr float SlideSeconds = 0.8f;

    void SetItem(std::shared_ptr<LevelItem> item);
    void Show();
    void SetFound(bool found);
    // Slides the icon to its item's slot when the item's move is pending, then runs the callback; nothing (and
    // no callback) otherwise.
    void Slide(std::function<void()> callback);

    std::int32_t ItemId() const { return itemId_; }
    bool IsFound() const { return isFound_; }
    const std::shared_ptr<LevelItem>& Item() const { return item_; }
    const std::shared_ptr<LevelItemIconCom>& Icon() const { return icon_; }

protected:
    void Bind() override;
    void OnRefresh() override;
    void Unbind() override {}

private:
    std::shared_ptr<LevelItemIconCom> icon_;
    std::shared_ptr<LevelItem> item_;
    bool unusedFlagA_ = false;  // kept with the class; nothing reads them
    bool unusedFlagB_ = false;
    std::int32_t itemId_ = 0;
    bool isFound_ = false;
    bool slotChanged_ = false;  // only an uncalled slot setter wrote it
    std::weak_ptr<plat::toolkit::GTweener> slide_;
};

}  // namespace seekpix
