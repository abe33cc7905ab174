#pragma once
// The counter of one resource (gold or hints) with its icon, as the HUD, the finish screen, the collection,
// the home view and the shop show it. It redraws on every resource update, counts up with the coin fly
// (only the shown number moves; the amount itself changes through the resource events), gives the coin fly
// its target rectangle, and on the home view and the collection opens the shop when the gold counter is
// clicked. The owner disposes it with its view, or its listeners outlive it.
#include <memory>
#include <string>

#include "game/mainview/UserResourceType.h"
#include "platform/engine/Rect.h"
#include "ui/bindings/common/ResCounterCom.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class ResItemView : public BaseViewCom {
public:
    // Amounts above MaxShownAmount show OverflowText, and count-ups for them are ignored.
    static constexpr int MaxShownAmount = 9999;
    static constexpr const char* OverflowText = "9999+";
    // The owners whose gold counter opens the shop.
    static constexpr const char* HomeOwner = "MainViewMediator";
    static constexpr const char* CollectionOwner = "CollectionMediator";

    ResItemView(UserResourceType resource, bool hasShopShortcut, std::string ownerName);

    UserResourceType ResourceType() const { return resourceType_; }
    bool HasShopShortcut() const { return hasShopShortcut_; }
    const std::string& OwnerName() const { return ownerName_; }
    const std::shared_ptr<ResCounterCom>& Counter() const { return counter_; }

    // The icon's top-left corner in UI-root coordinates, with the icon's size: where flying coins land.
    plat::engine::Rect GetIconRect() const;

    // The shown amount as text: the overflow text above MaxShownAmount, else the plain number.
    static std::string FormatAmount(int amount);

protected:
    void OnInit() override;
    void OnDispose() override;
    void Bind() override;
    void OnRefresh() override;
    void Unbind() override;

private:
    void ShowAmount();
    void ShowNumber(int value);
    void OnUpdateUserResource(UserResourceType resource);
    void OnUpdateMoneyByAnimation(UserResourceType resource, int delta, float durationSeconds, bool refreshAtEnd);
    void OnClick();

    std::shared_ptr<ResCounterCom> counter_;
    UserResourceType resourceType_;
    bool hasShopShortcut_;
    std::string ownerName_;
    int clickToken_ = 0;
};

}  // namespace seekpix
