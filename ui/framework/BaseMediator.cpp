/*
 * Drives a screen from registration to removal. OnRegister adds listeners, prepares data and then
 * loads and binds the view, while Open may come before or after that. Both paths end in TryOpen,
 * which waits until the loaded and open-requested flags are both set. OnRemove clears the flags
 * and undoes the work, so the mediator can be registered again.
 */
#include "ui/framework/BaseMediator.h"

#include <cmath>

#include "core/assets/ObjectManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/GRoot.h"
#include "ui/UIManager.h"
#include "ui/UIMaskManager.h"

namespace seekpix {

BaseMediator::BaseMediator(const std::string& name) : plat::mvc::Mediator(name), mediatorName(name) {
    uiConfig = UIManager::Instance().GetUIConfig(name);
    // Without a panel row the defaults from the field declarations stay in force, so layer_ is 0
    // and the window type is Normal.
    if (uiConfig) {
        batching_ = uiConfig->Batching;
        layer_ = uiConfig->Layer;
        windowType_ = static_cast<UIWindowType>(static_cast<int>(uiConfig->WindowType));
        showMode_ = static_cast<UIShowMode>(static_cast<int>(uiConfig->ShowMode));
        destroyMode_ = static_cast<UIDestroyMode>(static_cast<int>(uiConfig->DestroyMode));
        package_ = uiConfig->Package;
    }
}

BaseMediator::~BaseMediator() = default;

std::shared_ptr<BaseMediator> BaseMediator::Self() {
    // The weak pointer is still empty while the constructor runs, so calls that need Self(), such
    // as LoadView, must wait until the object is owned by a shared_ptr.
    auto self = weak_from_this().lock();
    if (!self) throw plat::engine::InvalidStateException("mediator " + mediatorName + " is not held by a shared_ptr");
    return self;
}

void BaseMediator::LoadView() { UIManager::Instance().ShowView(Self()); }

void BaseMediator::RemoveEventListeners() { listenerGroup.RemoveAll(); }

std::shared_ptr<plat::toolkit::GObject> BaseMediator::GetChild(const std::string& name) const {
    if (name.empty() || !view) return nullptr;
    return view->GetChild(name);
}

void BaseMediator::Show() {
    if (view) view->SetVisible(true);
    // Popups show and hide their mask together with the view; ShowNoMask and SetVisible change the
    // view alone.
    if (windowType_ == UIWindowType::Popup) UIMaskManager::Instance().ShowMask(Self(), true, 0);
}

void BaseMediator::Hide() {
    if (view) view->SetVisible(false);
    if (windowType_ == UIWindowType::Popup) UIMaskManager::Instance().HideMask(Self());
}

void BaseMediator::Reshow() { Show(); }

void BaseMediator::ShowNoMask() {
    if (view) view->SetVisible(true);
}

void BaseMediator::OnRegister() {
    isRegistered = true;
    // Listeners and data come before the view, so InitView and OnViewReady can rely on what
    // InitData prepared.
    AddEventListeners();
    InitData();
    LoadAndBindView();
}

void BaseMediator::LoadAndBindView() {
    LoadView();
    InitView();
    OnViewReady();
    isLoaded = true;
    TryOpen();
}

void BaseMediator::Open() {
    isOpenRequested = true;
    TryOpen();
}

void BaseMediator::TryOpen() {
    // Every later Open on a loaded mediator passes this test too and runs OnShow again.
    if (!isLoaded || !isOpenRequested) return;
    ApplySafeArea();
    OnShow();
    if (view) view->batching = batching_;
}

void BaseMediator::ApplySafeArea() {
    const float screenHeight = static_cast<float>(plat::engine::Screen::height());
    const auto area = plat::engine::Screen::safeArea();
    const float y = area.y;
    const float h = area.height;
    if (h == screenHeight) return;
    if (h < screenHeight) {
        // On a screen 2400 high, a safe area of height 2300 starting at y 0 gives an inset of 100.
        // With y 60 and height 2340 the sum is 2400, so the inset is y, 60.
        float inset = screenHeight - h;
        if (y != 0) {
            const double bottom = std::trunc(static_cast<double>(y)) + std::trunc(static_cast<double>(h));
            // Only a bottom strip is unsafe when the safe area reaches the top of the screen.
            if (std::fabs(bottom - screenHeight) <= 1e-6 * std::fabs(static_cast<double>(screenHeight))) inset = y;
        }
        safeAreaTop = inset;
    }
    if (safeAreaTop > 0) OnSafeAreaInset();
}

void BaseMediator::OnRemove() {
    if (!isRegistered) return;
    // Cleared first so that an Open made during the teardown cannot reach OnShow. DisposeView then
    // runs before the UI manager is told to close the view.
    isLoaded = false;
    isOpenRequested = false;
    RemoveEventListeners();
    DisposeView();
    UIManager::Instance().CloseView(Self());
    isRegistered = false;
}

void BaseMediator::SetVisible(bool visible) {
    if (view && view->visible() != visible) view->SetVisible(visible);
}

void BaseMediator::SetViewVisible(bool visible) {
    if (view && view->visible() != visible) view->SetVisible(visible);
}

plat::engine::Ref<plat::engine::SceneObject> BaseMediator::SpawnPooledObject(const std::string& path) {
    return ObjectManager::Instance().Spawn(path);
}

bool BaseMediator::ReleasePooledObject(const plat::engine::Ref<plat::engine::SceneObject>& object) {
    return ObjectManager::Instance().Release(object, false);
}

void BaseMediator::BringToFront() { UIManager::Instance().BringToFront(mediatorName); }

int BaseMediator::HideRootChildrenBelowView() {
    if (!view) return -1;
    auto& root = plat::toolkit::GRoot::inst();
    const int index = root.GetChildIndex(*view);
    // An index of -1 skips the loop, so nothing is hidden when the view is not a root child.
    for (int i = 0; i < index; ++i)
        if (auto child = root.GetChildAt(i)) child->SetVisible(false);
    return index;
}

}  // namespace seekpix
