/*
 * Brings UI packages from their bundles into the toolkit on demand and counts their users. A name
 * is resolved through the package list to a path, the path to two bundle names, and the bundles to
 * the sources the toolkit builds the package from. CreateComponent loads a package on first use
 * and adds a reference, DecRef takes one back, and RemoveIdlePackages later removes the packages
 * whose count has run out. Loaded packages, paths and counts sit in separate maps keyed by package
 * name, and resident packages stay outside the counting.
 */
#include "ui/packages/UIPackageManager.h"

#include <algorithm>
#include <cctype>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/ResourceManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/BundleAssetSource.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIConfig.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/cardlist/CardListPackageBinder.h"
#include "ui/bindings/collection/CollectionPackageBinder.h"
#include "ui/bindings/common/CommonPackageBinder.h"
#include "ui/bindings/finish/FinishPackageBinder.h"
#include "ui/bindings/game/GamePackageBinder.h"
#include "ui/bindings/loading/LoadingPackageBinder.h"
#include "ui/bindings/mainview/MainViewPackageBinder.h"
#include "ui/bindings/setting/SettingPackageBinder.h"
#include "ui/bindings/shop/ShopPackageBinder.h"
#include "ui/bindings/story/StoryPackageBinder.h"
#include "ui/packages/UIPackageList.h"

namespace seekpix {
namespace {

// Compares just the part after the last slash, so "Panel_Game" finds "Panel_Game/Panel_Game". The
// pointer refers into the static list and stays valid for the run.
const std::string* FindPath(const std::string& name) {
    for (const auto& path : UIPackageList::Paths()) {
        const auto slash = path.rfind('/');
        const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
        if (last == name) return &path;
    }
    return nullptr;
}

// None for a missing bundle, so that adding a package without its description fails where the toolkit
// reads it.
std::shared_ptr<const plat::toolkit::IAssetSource> SourceOver(std::shared_ptr<plat::engine::AssetBundle> bundle) {
    if (!bundle) return nullptr;
    return std::make_shared<plat::toolkit::BundleAssetSource>(std::move(bundle));
}

}  // namespace

// One font stands behind several aliases, so the pairs form a list; a map keyed by font name would
// keep a single alias for each.
const std::vector<std::pair<std::string, std::string>>& UIPackageManager::FontAliases() {
    static const std::vector<std::pair<std::string, std::string>> aliases = {
        {"DejaVu Sans", "Text"},          {"DejaVu Sans Bold", "Title"},     {"DejaVu Sans Bold", "Number"},
        {"DejaVu Sans", "Caption"},       {"DejaVu Sans Bold", "Button"},    {"Noto Sans CJK SC", "TextCJK"},
        {"Noto Sans CJK SC Bold", "TitleCJK"}, {"DejaVu Sans Mono", "Digits"},
    };
    return aliases;
}

// The second resident package holds the backgrounds and buttons every screen may share.
UIPackageManager::UIPackageManager() : ResidentPackages{"Panel_Shared", "Panel_Common"} {}

// The order matters: the toolkit settings, bundle unloading among them, and the font aliases are
// in place before the first package is added.
void UIPackageManager::Init() {
    ApplyToolkitSettings();
    RegisterFonts();
    LoadResidentPackages();
    RegisterBinders();
}

void UIPackageManager::ApplyToolkitSettings() {
    plat::toolkit::UIConfig::modalLayerColor = plat::engine::Color{0, 0, 0, 0.7f};
    // Bundles stay under the asset-bundle manager, which counts their holders.
    plat::toolkit::UIConfig::packageBundleUnloading = false;
    plat::toolkit::UIConfig::bringWindowToFrontOnClick = false;
}

void UIPackageManager::RegisterFonts() {
    for (const auto& [font, alias] : FontAliases())
        plat::toolkit::FontManager::RegisterFont(plat::toolkit::FontManager::GetFont(font), alias);
}

void UIPackageManager::LoadResidentPackages() {
    for (const auto& name : ResidentPackages)
        if (!name.empty()) AddPackage(name);
}

// Apart from Common, these packages are loaded after this point, and AddPackage registers no
// classes itself. A new package with generated classes therefore needs its binder called here.
void UIPackageManager::RegisterBinders() {
    CommonPackageBinder::BindAll();
    MainViewPackageBinder::BindAll();
    FinishPackageBinder::BindAll();
    CollectionPackageBinder::BindAll();
    CardListPackageBinder::BindAll();
    SettingPackageBinder::BindAll();
    ShopPackageBinder::BindAll();
    LoadingPackageBinder::BindAll();
    GamePackageBinder::BindAll();
    StoryPackageBinder::BindAll();
}

// The folder is the part before the first slash: "Panel_Game/Panel_Game" gives
// "panel_game_uires.ab" and "panel_game_uidesc.ab".
std::pair<std::string, std::string> UIPackageManager::BundleNames(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        throw plat::engine::ArgumentOutOfRangeException("UI package path without a folder: " + path);
    std::string prefix = path.substr(0, slash);
    // Taking each character as unsigned char matters because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {prefix + ResourceBundleSuffix, prefix + DescriptionBundleSuffix};
}

// Does not ask whether the package is loaded already; CreateComponent, CreateObject and GetPackage
// check that first. A name without a list entry is skipped silently, so LoadedPackages still lacks
// it afterwards.
void UIPackageManager::AddPackage(const std::string& name) {
    const std::string* path = FindPath(name);
    if (!path) return;
    const auto [resourceName, descriptionName] = BundleNames(*path);
    auto& bundles = AssetBundleManager::Instance();
    auto resources = SourceOver(bundles.GetBundle(resourceName));
    auto description = SourceOver(bundles.GetBundle(descriptionName));
    auto package = plat::toolkit::UIPackage::AddPackage(description, resources, name);
    package->assetPath = resourceName;
    LoadedPackages.emplace(name, package);
    // RemoveLoadedPackage leaves the path entry behind, so when a removed package is loaded again
    // this emplace changes nothing.
    PackagePaths.emplace(name, *path);
    if (IsPreloaded(name)) package->LoadAllAssets();
}

std::shared_ptr<plat::toolkit::GComponent> UIPackageManager::CreateComponent(const std::string& component,
                                                                             const std::string& package) {
    if (!LoadedPackages.count(package)) AddPackage(package);
    AddRef(package);
    auto object = plat::toolkit::UIObjectFactory::CreateObject(package, component);
    if (!object)
        throw plat::engine::InvalidStateException("UI package " + package + " cannot create component " + component);
    // The toolkit may create an object that is not a GComponent; the cast then gives null, without
    // the exception above.
    return std::dynamic_pointer_cast<plat::toolkit::GComponent>(object);
}

bool UIPackageManager::IsResident(const std::string& name) const {
    return std::find(ResidentPackages.begin(), ResidentPackages.end(), name) != ResidentPackages.end();
}

bool UIPackageManager::IsPreloaded(const std::string& name) const {
    return std::find(PreloadPackages.begin(), PreloadPackages.end(), name) != PreloadPackages.end();
}

// The first reference creates the entry at 0 and raises it to 1. Resident packages get no entry,
// so GetRefCount answers 0 for them even while views use them.
void UIPackageManager::AddRef(const std::string& package) {
    if (IsResident(package)) return;
    ++RefCounts[package];
}

// Only lowers the count; the package stays loaded and its entry stays in the map for
// RemoveIdlePackages to find. With two references, the first call leaves 1 and gives false, the
// second leaves 0 and gives true.
bool UIPackageManager::DecRef(const std::string& package) {
    if (IsResident(package)) return false;
    const auto it = RefCounts.find(package);
    if (it == RefCounts.end()) return false;
    return --it->second <= 0;
}

int UIPackageManager::GetRefCount(const std::string& name) const {
    const auto it = RefCounts.find(name);
    return it == RefCounts.end() ? 0 : it->second;
}

// Says whether this kind of package may be removed at all, not whether it is idle;
// RemoveIdlePackages checks the count separately.
bool UIPackageManager::CanUnload(const std::string& name) const { return !IsResident(name) && !IsPreloaded(name); }

// The toolkit is told first, because the id comes from the map entry that is erased next. The
// reference count is left alone, so callers erase it themselves.
void UIPackageManager::RemoveLoadedPackage(const std::string& name) {
    if (name.empty()) return;
    const auto it = LoadedPackages.find(name);
    if (it == LoadedPackages.end()) return;
    if (it->second) plat::toolkit::UIPackage::RemovePackage(it->second->id());
    LoadedPackages.erase(it);
}

void UIPackageManager::RemoveIdlePackages() {
    // Names are collected here and erased after the loop, since erasing the current entry inside
    // it would invalidate the iterator the loop advances.
    std::vector<std::string> removed;
    // Walks the counts and not the loaded packages, so a package without a count entry is not
    // considered. With Panel_Shop at 0 and Panel_Game at 1, only Panel_Shop goes.
    for (const auto& [name, count] : RefCounts) {
        if (count > 0 || !CanUnload(name)) continue;
        RemoveLoadedPackage(name);
        removed.push_back(name);
    }
    for (const auto& name : removed) RefCounts.erase(name);
}

// Empties both this class's maps and the toolkit's own fonts and packages, residents included. The
// resident names themselves are kept, so a later Init can load them again.
void UIPackageManager::Clear() {
    LoadedPackages.clear();
    PackagePaths.clear();
    RefCounts.clear();
    plat::toolkit::FontManager::Clear();
    plat::toolkit::UIPackage::RemoveAllPackages();
}

// --- kept with the class -------------------------------------------------------------------------------

std::shared_ptr<plat::toolkit::GObject> UIPackageManager::CreateObject(const std::string& component,
                                                                       const std::string& package, bool onlyLoad) {
    if (!LoadedPackages.count(package)) AddPackage(package);
    AddRef(package);
    // The package is loaded and counted by now, so null here does not mean failure; the reference
    // still has to be given back.
    if (onlyLoad) return nullptr;
    auto object = plat::toolkit::UIObjectFactory::CreateObject(package, component);
    if (object) {
        object->name = component;
        plat::toolkit::GRoot::inst().AddChild(object);
    }
    return object;
}

// The answer is false even when the count reaches zero, and nothing is unloaded here: an idle
// package waits for RemoveIdlePackages.
bool UIPackageManager::Release(const std::string&, const std::string& package) {
    DecRef(package);
    return false;
}

// A resident name gives null although the package is loaded. For other packages each call counts a
// reference, which the caller balances with DecRef.
std::shared_ptr<plat::toolkit::UIPackage> UIPackageManager::GetPackage(const std::string& name) {
    if (IsResident(name)) return nullptr;
    if (!LoadedPackages.count(name)) AddPackage(name);
    AddRef(name);
    const auto it = LoadedPackages.find(name);
    return it == LoadedPackages.end() ? nullptr : it->second;
}

void UIPackageManager::LoadPreloadedPackages() {
    for (const auto& name : PreloadPackages)
        if (!name.empty()) AddPackage(name);
}

// Keeps the package in LoadedPackages so that ReloadAssets can fill it again. The two also move
// the count in opposite directions, one down and the other up.
void UIPackageManager::UnloadAssets(const std::string& name) {
    const auto it = LoadedPackages.find(name);
    if (it == LoadedPackages.end() || !it->second) return;
    it->second->UnloadAssets();
    DecRef(name);
}

void UIPackageManager::ReloadAssets(const std::string& name) {
    const auto it = LoadedPackages.find(name);
    if (it == LoadedPackages.end() || !it->second) return;
    if (!it->second->assetsLoaded()) {
        if (ResourceManager::Instance().Mode() == LoadMode::AssetBundle) {
            const auto path = PackagePaths.find(name);
            if (path != PackagePaths.end()) {
                const std::string resourceName = BundleNames(path->second).first;
                // In bundle mode the reload needs a source over the resource bundle, which is
                // requested again from the bundle manager by the name derived from the stored
                // path.
                it->second->ReloadAssets(SourceOver(AssetBundleManager::Instance().GetBundle(resourceName)));
            }
        } else {
            it->second->ReloadAssets();
        }
    }
    // Counted even when the assets were still loaded, because the reference stands for the
    // caller's use and not for the loading.
    AddRef(name);
}

// Not called; it always ends by removing the package, whatever its count, as it was written.
void UIPackageManager::RemovePackage(const std::string& name, bool force) {
    if (IsResident(name) || IsPreloaded(name)) return;
    if (LoadedPackages.count(name)) {
        if (DecRef(name) && force) {
            RemoveLoadedPackage(name);
            RefCounts.erase(name);
        }
    }
    RemoveLoadedPackage(name);
}

plat::engine::Vector3 UIPackageManager::WorldToUI(plat::engine::Vector3 world) {
    const auto* camera = plat::engine::Camera::main();
    if (!camera) return {};
    auto screen = camera->WorldToScreenPoint(world);
    // The camera measures y up from the bottom and the toolkit down from the top, so y is
    // mirrored: on a screen 1920 high, 300 becomes 1620.
    screen.y = static_cast<float>(plat::engine::Screen::height()) - screen.y;
    const auto local = plat::toolkit::GRoot::inst().GlobalToLocal({screen.x, screen.y});
    return {local.x, local.y, 0};
}

plat::engine::Vector3 UIPackageManager::UIToWorld(plat::engine::Vector3 ui) {
    const auto* camera = plat::engine::Camera::main();
    if (!camera) return {};
    // Reverses WorldToUI, so the toolkit's conversion comes first and the y flip second.
    auto global = plat::toolkit::GRoot::inst().LocalToGlobal({ui.x, ui.y});
    global.y = static_cast<float>(plat::engine::Screen::height()) - global.y;
    auto world = camera->ScreenToWorldPoint({global.x, global.y, 0});
    // Puts the result on the z = 0 plane, whatever depth the camera's conversion gave.
    world.z = 0;
    return world;
}

plat::engine::Vector2 UIPackageManager::GetGlobalPosition(const plat::toolkit::GObject& object, bool centre) {
    if (!object.parent()) return object.LocalToGlobal({0, 0});
    plat::engine::Vector2 position = centre ? plat::engine::Vector2{object.width() / 2, object.height() / 2}
                                          : plat::engine::Vector2{0, 0};
    const plat::toolkit::GObject* current = &object;
    const plat::toolkit::GComponent* root = &plat::toolkit::GRoot::inst();
    // Adds up positions from the object to the outermost ancestor below the UI root, which leaves
    // the sum in the root's coordinates. Scale and rotation do not enter.
    while (current && current != root) {
        position.x += current->x();
        position.y += current->y();
        // With the pivot as anchor, x and y locate the pivot, so its share of the size is taken
        // off to reach the top-left corner: x 100, width 40 and pivot 0.5 give 80.
        if (current->pivotAsAnchor()) {
            position.x -= current->pivot().x * current->width();
            position.y -= current->pivot().y * current->height();
        }
        if (current->parent() == root) break;
        current = current->parent();
    }
    return position;
}

}  // namespace seekpix
