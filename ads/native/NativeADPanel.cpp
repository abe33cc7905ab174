/*
 * Binds the children of a native-ad layout to typed fields and covers up to seven of them with
 * click areas, which the panel owns through clickAreas_. OnInit and OnDispose bracket the
 * subscription to load results, so the two must stay paired. Disposal and the destructor share one
 * cleanup, which may therefore run twice.
 */
#include "ads/native/NativeADPanel.h"

#include "core/events/EventCenter.h"
#include "ui/helpers/UIClickArea.h"

namespace seekpix {
namespace {

template <class T>
std::shared_ptr<T> Child(const plat::toolkit::GComponent& component, const char* name) {
    // Null when the child is missing or of another type, so every field bound through this may be
    // empty.
    return std::dynamic_pointer_cast<T>(component.GetChild(name));
}

}  // namespace

NativeADPanel::NativeADPanel(ADPlacement placement, bool small)
    : Small(small), placement_(static_cast<int>(placement)) {}

NativeADPanel::~NativeADPanel() { DestroyClickAreas(); }

void NativeADPanel::OnInit() { EventCenter::AddListener(EventId::AD_NativeADLoadBack, this, &NativeADPanel::OnNativeADLoadBack); }

void NativeADPanel::OnDispose() {
    EventCenter::RemoveListener(EventId::AD_NativeADLoadBack, this, &NativeADPanel::OnNativeADLoadBack);
    DestroyClickAreas();
}

void NativeADPanel::Bind() {
    if (!view) return;
    StateController = view->GetController(StateControllerName);
    Holder = Child<plat::toolkit::GGraph>(*view, HolderName);
    MediaBox = Child<plat::toolkit::GComponent>(*view, MediaBoxName);
    if (MediaBox) MediaLoader = Child<plat::toolkit::GLoader>(*MediaBox, MediaBoxName);
    IconLoader = Child<plat::toolkit::GLoader>(*view, IconLoaderName);
    ImageLoader = Child<plat::toolkit::GLoader>(*view, ImageLoaderName);
    TitleText = Child<plat::toolkit::GTextField>(*view, TitleTextName);
    BodyText = Child<plat::toolkit::GTextField>(*view, BodyTextName);
    ExtraText = Child<plat::toolkit::GTextField>(*view, ExtraTextName);
    ActionButton = Child<plat::toolkit::GButton>(*view, ActionButtonName);

    // The order fixes the indices in ClickAreas(), and missing parts take none: without an
    // IconLoader, the area of ImageLoader moves from index 2 to 1.
    AddClickArea(MediaBox);
    AddClickArea(IconLoader);
    AddClickArea(ImageLoader);
    AddClickArea(TitleText);
    AddClickArea(ExtraText);
    AddClickArea(BodyText);
    AddClickArea(ActionButton);

    if (StateController) StateController->SetSelectedIndex(1);
    if (IconLoader) IconLoader->SetVisible(false);
}

void NativeADPanel::AddClickArea(const std::shared_ptr<plat::toolkit::GObject>& part) {
    if (!part) return;
    clickAreas_.push_back(UIClickArea::Add(*part, ClickAreaPrefix + part->name));
}

void NativeADPanel::OnNativeADLoadBack(bool loaded) {
    // A failed load leaves the panel as it is.
    if (loaded) Refresh();
}

void NativeADPanel::DestroyClickAreas() {
    for (auto& area : clickAreas_)
        if (area) plat::engine::SceneObject::Destroy(area.get());
    // With the list emptied, the destructor's call after a disposal finds nothing left to destroy.
    clickAreas_.clear();
}

}  // namespace seekpix
