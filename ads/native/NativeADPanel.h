#pragma once
// Prepares an area of a screen for a native ad: binds the parts of a native-ad layout (media box, icon and
// image loaders, three texts, the call-to-action button), sets the layout's state, and gives each part a 2D
// box collider of its own size, on a scene object of its own placed at the part (UI pixels, y up, the box
// hanging down from the part's top-left corner). It refreshes when the native controller reports a load;
// the controller is never started, so the panel only lays out its area. Main thread only.
#include <memory>
#include <vector>

#include "ads/ADPlacement.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class NativeADPanel : public BaseViewCom {
public:
    // Child names of the layouts (Panel_Common's NativeAdBoxLayout and NativeAdPlainLayout).
    static constexpr const char* StateControllerName = "StateController";
    static constexpr const char* HolderName = "Holder";
    static constexpr const char* MediaBoxName = "MediaBox";  // also the loader inside the box
    static constexpr const char* IconLoaderName = "IconLoader";
    static constexpr const char* ImageLoaderName = "ImageLoader";
    static constexpr const char* TitleTextName = "TitleText";
    static constexpr const char* BodyTextName = "BodyText";
    static constexpr const char* ExtraTextName = "ExtraText";
    static constexpr const char* ActionButtonName = "ActionButton";
    static constexpr const char* LoadedText = "loaded";
    static constexpr const char* EmptyText = "empty";
    // The scene objects of the click areas are named after this and the part.
    static constexpr const char* ClickAreaPrefix = "NativeADClickArea_";

    std::shared_ptr<plat::toolkit::Controller> StateController;
    std::shared_ptr<plat::toolkit::GComponent> MediaBox;
    std::shared_ptr<plat::toolkit::GLoader> MediaLoader;
    std::shared_ptr<plat::toolkit::GLoader> IconLoader;
    std::shared_ptr<plat::toolkit::GLoader> ImageLoader;
    std::shared_ptr<plat::toolkit::GTextField> TitleText;
    std::shared_ptr<plat::toolkit::GTextField> BodyText;
    std::shared_ptr<plat::toolkit::GTextField> ExtraText;
    std::shared_ptr<plat::toolkit::GGraph> Holder;
    std::shared_ptr<plat::toolkit::GButton> ActionButton;
    bool Small = false;

    NativeADPanel(ADPlacement placement, bool small);
    ~NativeADPanel() override;

    int Placement() const { return placement_; }
    void SetPlacement(int placement) { placement_ = placement; }

    // A box collider of the part's size on the part's scene object; nothing for none.
    void AddClickArea(const std::shared_ptr<plat::toolkit::GObject>& part);
    void OnNativeADLoadBack(bool loaded);
    // Not called.
    void RequestRefresh() { Refresh(); }
    static const char* GetStateText(bool loaded) { return loaded ? LoadedText : EmptyText; }

    // The click areas' scene objects, in the order added.
    const std::vector<plat::engine::Ref<plat::engine::SceneObject>>& ClickAreas() const { return clickAreas_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void Bind() override;
    void Unbind() override {}

private:
    void DestroyClickAreas();

    int placement_;
    std::vector<plat::engine::Ref<plat::engine::SceneObject>> clickAreas_;
};

}  // namespace seekpix
