#pragma once
// The one modal mask behind popups: a dark full-screen rectangle on the popup layer that lies directly under
// the top popup showing it and catches touches, with a stack of the popups that show it. Main thread only.
#include <memory>
#include <vector>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"

namespace seekpix {

class BaseMediator;

class UIMaskManager {
public:
    static constexpr float MaskAlpha = 0.9f;
    static constexpr const char* MaskName = "UIModalMask";

    static UIMaskManager& Instance();
    // Drops the instance; the next Instance() starts afresh. For shutdown and tests.
    static void DestroyInstance();

    void SetRoot(std::shared_ptr<plat::toolkit::GComponent> root);
    void CreateMask();
    void ShowMask(const std::shared_ptr<BaseMediator>& mediator, bool push, int index);
    void HideMask(const std::shared_ptr<BaseMediator>& mediator);
    void HideMaskIfEmpty();

    // Kept with the class; the game calls neither.
    std::shared_ptr<plat::toolkit::GGraph> GetMask();
    void SetMaskColor(float r, float g, float b, float a);

    // The popups the mask stands under, bottom first; the last shown is at the back.
    const std::vector<std::shared_ptr<BaseMediator>>& GetPopupStack() const { return PopupStack; }

private:
    void PlaceUnder(const BaseMediator& mediator, int index);

    std::vector<std::shared_ptr<BaseMediator>> PopupStack;
    std::shared_ptr<plat::toolkit::GGraph> Mask;
    std::shared_ptr<plat::toolkit::GComponent> Root;
};

}  // namespace seekpix
