/*
 * Takes a mediator from its panel row to a view on screen and back. Init must run before the first
 * ShowView, since it fills the row table and the layer roots that view creation reads. ShowView
 * finds or builds the view, hands it to the mediator and picks a show routine; CloseView runs the
 * matching close routine, then disposes the view or queues its name. Two lists carry state between
 * these calls: Normal and HideOtherAll mediators share one, searched by name, while Reverse
 * mediators sit in a stack, searched by pointer.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/mvc/Facade.h"
#include "platform/toolkit/GRoot.h"
#include "ui/UIMaskManager.h"
#include "ui/framework/BaseMediator.h"
#include "ui/helpers/ViewTexts.h"

namespace seekpix {
namespace {

std::unique_ptr<UIManager>& Slot() {
    static std::unique_ptr<UIManager> instance;
    return instance;
}

}  // namespace

UIManager& UIManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UIManager>();
    return *slot;
}

void UIManager::DestroyInstance() { Slot().reset(); }

UIManager::UIManager() : PackageManager(std::make_unique<UIPackageManager>()) {}

UIManager::~UIManager() = default;

// Later steps lean on earlier ones: the mask can be made only once the PopupLayer root exists,
// because SetRoot with a null root creates none.
void UIManager::Init() {
    ViewTexts::Install();
    PackageManager->Init();
    LoadUIConfigs();
    CreateLayerRoots();
    UIMaskManager::Instance().SetRoot(GetLayerRoot(UILayer::PopupLayer));
}

void UIManager::LoadUIConfigs() {
    Configs.clear();
    for (const auto& row : UIConfig::Instance().GetAll()) {
        // emplace refuses a name already present, so a repeated row stops the load here instead of
        // silently losing to the first.
        if (!Configs.emplace(row->Name, row).second)
            throw plat::engine::DuplicateKeyException("UI panel " + row->Name + " is in the UI table twice");
    }
}

void UIManager::CreateLayerRoots() {
    // Ascending order matters: each root is inserted at its own value as index, so PopupLayer (3)
    // needs roots 0 to 2 in place already.
    for (UILayer layer : AllUILayers) CreateLayerRoot(layer);
}

void UIManager::CreateLayerRoot(UILayer layer) {
    auto& uiRoot = plat::toolkit::GRoot::inst();
    auto root = std::make_shared<plat::toolkit::GComponent>();
    // Touches on a layer's empty area reach the layers below.
    root->SetOpaque(false);
    root->name = std::string(UILayerName(layer));
    root->MakeFullScreen();
    uiRoot.AddChildAt(root, static_cast<int>(layer));
    LayerRoots[layer] = root;
}

std::shared_ptr<UIConfigData> UIManager::GetUIConfig(const std::string& name) const {
    const auto it = Configs.find(name);
    return it == Configs.end() ? nullptr : it->second;
}

bool UIManager::TryGetUIConfig(const std::string& name, std::shared_ptr<UIConfigData>& row) const {
    // The output is overwritten either way: a failed lookup leaves it null, not at its former
    // value.
    row = GetUIConfig(name);
    return row != nullptr;
}

std::shared_ptr<plat::toolkit::GComponent> UIManager::GetLayerRoot(UILayer layer) const {
    const auto it = LayerRoots.find(layer);
    return it == LayerRoots.end() ? nullptr : it->second;
}

void UIManager::ShowView(const std::shared_ptr<BaseMediator>& mediator) {
    if (!mediator || mediator->mediatorName.empty()) return;
    const std::string& name = mediator->mediatorName;
    // Checked before a view is built, so an unknown name leaves the mediator and both lists
    // untouched.
    if (!GetUIConfig(name)) {
        plat::engine::Debug::LogError("UIManager: no UI panel row for mediator " + name);
        return;
    }
    auto view = GetOrCreateView(name);
    mediator->view = view;
    if (view) view->MakeFullScreen();
    switch (mediator->ShowMode()) {
        case UIShowMode::Normal: ShowNormal(mediator); break;
        case UIShowMode::Reverse: ShowReverse(mediator); break;
        case UIShowMode::HideOtherAll: ShowHideOtherAll(mediator); break;
        default: break;
    }
}

std::shared_ptr<plat::toolkit::GComponent> UIManager::GetOrCreateView(const std::string& name) {
    const auto it = Views.find(name);
    if (it != Views.end()) return it->second;
    return CreateView(name);
}

std::shared_ptr<plat::toolkit::GComponent> UIManager::CreateView(const std::string& name) {
    const auto row = GetUIConfig(name);
    if (!row) return nullptr;
    auto component = CreateComponent(row->Component, row->Package);
    if (!component)
        throw plat::engine::InvalidCastException("UI panel " + name + ": " + row->Package + "/" + row->Component +
                                                 " is not a component");
    // The row's layer is a stored number; one without a root, such as 6, gives null, and the view
    // is then cached without a parent.
    const auto root = GetLayerRoot(static_cast<UILayer>(static_cast<int>(row->Layer)));
    if (root) root->AddChild(component);
    component->SetVisible(false);
    // Cached only after the check above has passed, so a failed creation leaves no entry and the
    // next show tries again.
    Views.emplace(name, component);
    return component;
}

std::shared_ptr<plat::toolkit::GComponent> UIManager::CreateComponent(const std::string& component,
                                                                      const std::string& package) {
    return PackageManager->CreateComponent(component, package);
}

std::vector<std::shared_ptr<BaseMediator>>::iterator UIManager::FindShown(const std::string& name) {
    return std::find_if(ShownMediators.begin(), ShownMediators.end(),
                        [&name](const std::shared_ptr<BaseMediator>& m) { return m->mediatorName == name; });
}

void UIManager::ShowNormal(const std::shared_ptr<BaseMediator>& mediator) {
    const auto it = FindShown(mediator->mediatorName);
    // The mediator already listed under this name is the one shown, even if the caller passed
    // another object with the same name; the list thus keeps one entry per name.
    if (it != ShownMediators.end()) {
        (*it)->Show();
        return;
    }
    ShownMediators.push_back(mediator);
    mediator->Show();
}

void UIManager::ShowReverse(const std::shared_ptr<BaseMediator>& mediator) {
    // The view below stays visible under the new one.
    if (!ReverseStack.empty()) ReverseStack.back()->ShowNoMask();
    mediator->Show();
    // Pushed last: back() above must still be the view underneath, not this mediator.
    ReverseStack.push_back(mediator);
}

void UIManager::ShowHideOtherAll(const std::shared_ptr<BaseMediator>& mediator) {
    const auto it = FindShown(mediator->mediatorName);
    if (it != ShownMediators.end()) {
        (*it)->Show();
        return;
    }
    // Hiding comes before the push, so the new mediator is not hidden with the rest. With shown
    // [A, B] and stack [C, D] the order is A, B, D, C. The entries stay in both lists, where
    // CloseHideOtherAll finds them to show again.
    for (const auto& shown : ShownMediators) shown->Hide();
    for (auto r = ReverseStack.rbegin(); r != ReverseStack.rend(); ++r) (*r)->Hide();
    ShownMediators.push_back(mediator);
    mediator->Show();
}

void UIManager::CloseView(const std::shared_ptr<BaseMediator>& mediator) {
    if (!mediator) return;
    switch (mediator->ShowMode()) {
        case UIShowMode::HideOtherAll: CloseHideOtherAll(mediator); break;
        case UIShowMode::Reverse: CloseReverse(mediator); break;
        case UIShowMode::Normal: CloseNormal(mediator); break;
        default: break;
    }
    // Disposal follows the close routine, so Hide runs while the view still exists.
    switch (mediator->DestroyMode()) {
        case UIDestroyMode::None:
        case UIDestroyMode::Immediately: DisposeView(mediator->mediatorName); break;
        case UIDestroyMode::SceneChange: SceneChangeQueue.push_back(mediator->mediatorName); break;
        default: break;
    }
}

void UIManager::CloseNormal(const std::shared_ptr<BaseMediator>& mediator) {
    const auto it = FindShown(mediator->mediatorName);
    if (it == ShownMediators.end()) return;
    mediator->Hide();
    ShownMediators.erase(it);
}

// The closing mediator leaves the stack, wherever it stands; only when it was the top does the view below
// come back. (Popping the top whichever mediator closes would hide a view that is still open and leave the
// closed one on the stack.)
void UIManager::CloseReverse(const std::shared_ptr<BaseMediator>& mediator) {
    const auto it = std::find(ReverseStack.rbegin(), ReverseStack.rend(), mediator);
    if (it == ReverseStack.rend()) return;
    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = it == ReverseStack.rbegin();
    // A reverse iterator's base() is the element after it in forward order, hence the std::next:
    // closing B in [A, B, C], it.base() is C and std::next(it).base() is B.
    ReverseStack.erase(std::next(it).base());
    mediator->Hide();
    if (wasTop && !ReverseStack.empty()) ReverseStack.back()->Reshow();
}

void UIManager::CloseHideOtherAll(const std::shared_ptr<BaseMediator>& mediator) {
    const std::string& name = mediator->mediatorName;
    if (name.empty()) return;
    const auto it = FindShown(name);
    if (it == ShownMediators.end()) return;
    mediator->Hide();
    // Erased before the loops, so the closing mediator is not shown again with the others.
    ShownMediators.erase(it);
    for (const auto& shown : ShownMediators) shown->Reshow();
    for (auto r = ReverseStack.rbegin(); r != ReverseStack.rend(); ++r) (*r)->Reshow();
}

void UIManager::DisposeView(const std::string& name) {
    if (name.empty()) return;
    const auto it = Views.find(name);
    if (it == Views.end()) return;
    // This pointer keeps the view alive past the erase. The erase comes before Dispose, so a show
    // triggered by the disposal builds a new view instead of finding this one.
    auto view = it->second;
    Views.erase(it);
    if (view) view->Dispose();
    const auto row = GetUIConfig(name);
    // Reached only when a cache entry was removed, so disposing the same name twice releases the
    // package once.
    if (row && !std::string(row->Package).empty()) PackageManager->DecRef(row->Package);
}

void UIManager::OnSceneChanged() {
    if (SceneChangeQueue.empty()) return;
    // Copied first: a disposal may close more views.
    const auto queued = SceneChangeQueue;
    for (const auto& name : queued) DisposeView(name);
    SceneChangeQueue.clear();
    // Runs last, once the disposals have released their packages.
    PackageManager->RemoveIdlePackages();
}

// Empties the rows but leaves the layer roots in place; until the rows are loaded again, ShowView
// only logs an error.
void UIManager::Clear() {
    PackageManager->Clear();
    Configs.clear();
    Views.clear();
    // The copy keeps the loop valid if OnUIClear closes a view and so erases from the list.
    const auto shown = ShownMediators;
    for (const auto& mediator : shown)
        if (mediator) mediator->OnUIClear();
    ShownMediators.clear();
    ReverseStack.clear();
    SceneChangeQueue.clear();
}

// --- kept with the class -------------------------------------------------------------------------------

std::shared_ptr<plat::toolkit::GComponent> UIManager::CreateObject(const std::string& component,
                                                                   const std::string& package, bool onlyLoad) {
    return std::dynamic_pointer_cast<plat::toolkit::GComponent>(PackageManager->CreateObject(component, package, onlyLoad));
}

void UIManager::ReleasePackage(const std::string&, const std::string& package) { PackageManager->DecRef(package); }

void UIManager::RemovePackage(const std::string& package, bool force) { PackageManager->RemovePackage(package, force); }

std::shared_ptr<BaseMediator> UIManager::GetMediator(const std::string& name) const {
    // The cast gives null for a mediator of another kind.
    return std::dynamic_pointer_cast<BaseMediator>(plat::mvc::Facade::GetInstance().RetrieveMediator(name));
}

void UIManager::BringToFront(const std::string& name) {
    if (name.empty()) {
        plat::engine::Debug::LogError("UIManager: BringToFront without a name");
        return;
    }
    const auto it = Views.find(name);
    if (it == Views.end() || !it->second) {
        plat::engine::Debug::LogError("UIManager: BringToFront: no view for " + name);
        return;
    }
    const auto row = GetUIConfig(name);
    if (!row) return;
    const auto root = GetLayerRoot(static_cast<UILayer>(static_cast<int>(row->Layer)));
    // Later children draw on top, so the last index is the front: among 4 children the view goes
    // to 3. The parent check skips a view that no longer hangs under its row's layer.
    if (root && it->second->parent() == root.get()) root->SetChildIndex(*it->second, root->numChildren() - 1);
}

void UIManager::LoadPreloadedPackages() { PackageManager->LoadPreloadedPackages(); }

void UIManager::ReloadAssets(const std::string& package) { PackageManager->ReloadAssets(package); }

void UIManager::UnloadAssets(const std::string& package) { PackageManager->UnloadAssets(package); }

std::shared_ptr<plat::toolkit::UIPackage> UIManager::GetPackage(const std::string& package) {
    if (package.empty()) return nullptr;
    return PackageManager->GetPackage(package);
}

}  // namespace seekpix
