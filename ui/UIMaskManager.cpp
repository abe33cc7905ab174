#include "ui/UIMaskManager.h"

#include <algorithm>

#include "platform/toolkit/GRoot.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {
namespace {

std::unique_ptr<UIMaskManager>& Slot() {
    static std::unique_ptr<UIMaskManager> instance;
    return instance;
}

// Removes the child and inserts it again at the index, capped at the number of children.
void MoveChildTo(plat::toolkit::GComponent& parent, const std::shared_ptr<plat::toolkit::GObject>& child, int index) {
    parent.RemoveChild(*child);
    parent.AddChildAt(child, std::min(std::max(index, 0), parent.numChildren()));
}

}  // namespace

UIMaskManager& UIMaskManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UIMaskManager>();
    return *slot;
}

void UIMaskManager::DestroyInstance() { Slot().reset(); }

void UIMaskManager::SetRoot(std::shared_ptr<plat::toolkit::GComponent> root) {
    Root = std::move(root);
    PopupStack.clear();
    CreateMask();
}

void UIMaskManager::CreateMask() {
    if (!Root) return;
    auto& uiRoot = plat::toolkit::GRoot::inst();
    auto mask = std::make_shared<plat::toolkit::GGraph>();
    mask->name = MaskName;
    mask->SetSize(uiRoot.width(), uiRoot.height());
    mask->DrawRect(uiRoot.width(), uiRoot.height(), 0, plat::engine::Color{1, 1, 1, 1},
                   plat::engine::Color{0, 0, 0, MaskAlpha});
    mask->AddRelation(uiRoot, plat::toolkit::RelationType::Size);
    mask->home = plat::toolkit::GRoot::shared();
    Root->AddChildAt(mask, 0);
    mask->SetVisible(false);
    Mask = mask;
}

void UIMaskManager::PlaceUnder(const BaseMediator& mediator, int index) {
    if (index >= 1) {
        MoveChildTo(*Root, Mask, index);
        return;
    }
    const auto& view = mediator.View();
    if (view && view->parent() == Root.get()) {
        const int viewIndex = Root->GetChildIndex(*view);
        const int maskIndex = Root->GetChildIndex(*Mask);
        // Removing the mask first shifts the view down by one when the mask lay below it.
        MoveChildTo(*Root, Mask, maskIndex >= 0 && maskIndex < viewIndex ? viewIndex - 1 : viewIndex);
    } else {
        MoveChildTo(*Root, Mask, 0);
    }
}

void UIMaskManager::ShowMask(const std::shared_ptr<BaseMediator>& mediator, bool push, int index) {
    if (!mediator) return;
    if (Mask && Root) {
        Mask->SetVisible(true);
        PlaceUnder(*mediator, index);
        if (mediator->CloseOnMaskClick()) {
            std::weak_ptr<BaseMediator> target = mediator;
            Mask->onClick.Set([target](plat::toolkit::EventContext&) {
                if (auto m = target.lock()) m->OnMaskClick();
            });
        } else {
            Mask->onClick.Clear();
        }
    }
    if (push) {
        // One entry per popup: showing it again only brings its entry to the top, so that a single hide
        // always releases the mask it holds.
        std::erase(PopupStack, mediator);
        PopupStack.push_back(mediator);
    }
}

void UIMaskManager::HideMask(const std::shared_ptr<BaseMediator>& mediator) {
    if (PopupStack.empty() || !mediator) return;
    const auto it = std::find(PopupStack.begin(), PopupStack.end(), mediator);
    // A popup that shows no mask has nothing to release; another popup's entry is not touched.
    if (it == PopupStack.end()) return;
    if (std::next(it) != PopupStack.end()) {
        // Below the top: the mask stays under the top popup.
        PopupStack.erase(it);
        return;
    }
    PopupStack.pop_back();
    if (!PopupStack.empty()) ShowMask(PopupStack.back(), false, 0);
    else HideMaskIfEmpty();
}

void UIMaskManager::HideMaskIfEmpty() {
    if (!PopupStack.empty() || !Mask) return;
    if (Mask->visible()) {
        Mask->SetVisible(false);
        if (Root && Mask->parent() == Root.get()) MoveChildTo(*Root, Mask, 0);
    }
}

std::shared_ptr<plat::toolkit::GGraph> UIMaskManager::GetMask() {
    if (!Mask || Mask->isDisposed()) CreateMask();
    return Mask;
}

void UIMaskManager::SetMaskColor(float r, float g, float b, float a) {
    if (Mask) Mask->SetColor(plat::engine::Color{r, g, b, a});
}

}  // namespace seekpix
