#pragma once
// Loads the game's UI packages from their bundles into the toolkit, registers the generated component classes
// and counts how many views use each package, so that the packages no view uses can be removed at a scene
// change. Owned by the UI manager, which is its only caller. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/packages/IUIPackageLoader.h"

namespace seekpix {

struct UITestPeer;

class UIPackageManager : public IUIPackageLoader {
public:
    // Where the package sources live in the project; kept for reference, nothing reads it.
    static constexpr const char* PackageSourceFolder = "content/ui";
    // The two bundles of a package folder: lower-cased folder name plus these.
    static constexpr const char* ResourceBundleSuffix = "_uires.ab";
    static constexpr const char* DescriptionBundleSuffix = "_uidesc.ab";
    // (font name, alias) pairs: texts of the packages name the alias.
    static const std::vector<std::pair<std::string, std::string>>& FontAliases();

    UIPackageManager();

    // --- used by the UI manager ------------------------------------------------------------------------
    void Init() override;
    void Clear() override;
    // The component, with one reference counted on its package. Throws when the toolkit cannot create it.
    std::shared_ptr<plat::toolkit::GComponent> CreateComponent(const std::string& component, const std::string& package);
    // True when the package's count is now 0 or below; resident and uncounted packages give false.
    bool DecRef(const std::string& package);
    void RemoveIdlePackages();

    // --- state and questions, read-only ---------------------------------------------------------------
    const std::vector<std::string>& GetResidentPackages() const { return ResidentPackages; }
    const std::vector<std::string>& GetPreloadPackages() const { return PreloadPackages; }
    const std::map<std::string, std::string>& GetPackagePaths() const { return PackagePaths; }
    const std::map<std::string, std::shared_ptr<plat::toolkit::UIPackage>>& GetLoadedPackages() const {
        return LoadedPackages;
    }
    const std::map<std::string, int>& GetRefCounts() const { return RefCounts; }
    int GetRefCount(const std::string& name) const;
    bool CanUnload(const std::string& name) const;
    bool IsResident(const std::string& name) const;

    // --- kept with the class; the game calls none of these ----------------------------------------------
    std::shared_ptr<plat::toolkit::GObject> CreateObject(const std::string& component, const std::string& package,
                                                         bool onlyLoad) override;
    bool Release(const std::string& component, const std::string& package) override;
    std::shared_ptr<plat::toolkit::UIPackage> GetPackage(const std::string& name);
    void LoadPreloadedPackages();
    void UnloadAssets(const std::string& name);
    void ReloadAssets(const std::string& name);
    void RemovePackage(const std::string& name, bool force);
    static plat::engine::Vector3 WorldToUI(plat::engine::Vector3 world);
    static plat::engine::Vector3 UIToWorld(plat::engine::Vector3 ui);
    static plat::engine::Vector2 GetGlobalPosition(const plat::toolkit::GObject& object, bool centre);

private:
    friend struct UITestPeer;

    // --- steps and helpers ------------------------------------------------------------------------------
    void ApplyToolkitSettings();
    void RegisterFonts();
    void LoadResidentPackages();
    void RegisterBinders();
    void AddPackage(const std::string& name);
    void AddRef(const std::string& package);
    void RemoveLoadedPackage(const std::string& name);
    bool IsPreloaded(const std::string& name) const;
    // The package's (resource bundle, description bundle) names from its list path.
    static std::pair<std::string, std::string> BundleNames(const std::string& path);

    std::vector<std::string> ResidentPackages;
    std::vector<std::string> PreloadPackages;
    std::map<std::string, std::string> PackagePaths;
    std::map<std::string, std::shared_ptr<plat::toolkit::UIPackage>> LoadedPackages;
    std::map<std::string, int> RefCounts;
};

}  // namespace seekpix
