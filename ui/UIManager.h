#pragma once
// Turns screen controllers into visible views: one root per layer under the UI root, views created on first
// show from the mediator's UI panel row and cached by its name, shown and closed by the row's show mode, and
// disposed at close or at the next scene change by its destroy mode. Owns the package manager. Main thread
// only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/UIConfig.h"
#include "platform/toolkit/GComponent.h"
#include "ui/UILayer.h"
#include "ui/packages/UIPackageManager.h"

namespace seekpix {

class BaseMediator;

// The one peer of the UI layer's classes: tests reach their internal steps and state through it.
struct UITestPeer;

class UIManager {
public:
    static UIManager& Instance();
    // Drops the instance; the next Instance() starts afresh. For tests.
    static void DestroyInstance();

    UIManager();
    ~UIManager();

    void Init();
    std::shared_ptr<UIConfigData> GetUIConfig(const std::string& name) const;
    bool TryGetUIConfig(const std::string& name, std::shared_ptr<UIConfigData>& row) const;
    std::shared_ptr<plat::toolkit::GComponent> GetLayerRoot(UILayer layer) const;
    void ShowView(const std::shared_ptr<BaseMediator>& mediator);
    void CloseView(const std::shared_ptr<BaseMediator>& mediator);
    void OnSceneChanged();
    void Clear();

    // --- state, read-only -----------------------------------------------------------------------------
    const UIPackageManager& GetPackageManager() const { return *PackageManager; }
    const std::map<std::string, std::shared_ptr<UIConfigData>>& GetConfigs() const { return Configs; }
    const std::map<UILayer, std::shared_ptr<plat::toolkit::GComponent>>& GetLayerRoots() const { return LayerRoots; }
    const std::map<std::string, std::shared_ptr<plat::toolkit::GComponent>>& GetViews() const { return Views; }
    const std::vector<std::shared_ptr<BaseMediator>>& GetShownMediators() const { return ShownMediators; }
    const std::vector<std::shared_ptr<BaseMediator>>& GetReverseStack() const { return ReverseStack; }
    const std::vector<std::string>& GetSceneChangeQueue() const { return SceneChangeQueue; }

    // --- kept with the class; the game calls none of these -----------------------------------------------
    std::shared_ptr<plat::toolkit::GComponent> CreateObject(const std::string& component, const std::string& package,
                                                            bool onlyLoad);
    void ReleasePackage(const std::string& component, const std::string& package);
    void RemovePackage(const std::string& package, bool force);
    std::shared_ptr<BaseMediator> GetMediator(const std::string& name) const;
    void BringToFront(const std::string& name);
    void LoadPreloadedPackages();
    void ReloadAssets(const std::string& package);
    void UnloadAssets(const std::string& package);
    std::shared_ptr<plat::toolkit::UIPackage> GetPackage(const std::string& package);

private:
    friend struct UITestPeer;

    // --- steps --------------------------------------------------------------------------------------------
    void LoadUIConfigs();
    void CreateLayerRoots();
    void CreateLayerRoot(UILayer layer);
    std::shared_ptr<plat::toolkit::GComponent> GetOrCreateView(const std::string& name);
    std::shared_ptr<plat::toolkit::GComponent> CreateView(const std::string& name);
    std::shared_ptr<plat::toolkit::GComponent> CreateComponent(const std::string& component, const std::string& package);
    void ShowNormal(const std::shared_ptr<BaseMediator>& mediator);
    void ShowReverse(const std::shared_ptr<BaseMediator>& mediator);
    void ShowHideOtherAll(const std::shared_ptr<BaseMediator>& mediator);
    void CloseNormal(const std::shared_ptr<BaseMediator>& mediator);
    void CloseReverse(const std::shared_ptr<BaseMediator>& mediator);
    void CloseHideOtherAll(const std::shared_ptr<BaseMediator>& mediator);
    void DisposeView(const std::string& name);
    // The shown mediator of that name, or end().
    std::vector<std::shared_ptr<BaseMediator>>::iterator FindShown(const std::string& name);

    std::unique_ptr<UIPackageManager> PackageManager;
    std::map<std::string, std::shared_ptr<UIConfigData>> Configs;
    std::map<UILayer, std::shared_ptr<plat::toolkit::GComponent>> LayerRoots;
    std::map<std::string, std::shared_ptr<plat::toolkit::GComponent>> Views;
    // Mediators shown in the Normal or HideOtherAll mode, one per name, in the order they were shown: hiding
    // and re-showing them all goes in that order.
    std::vector<std::shared_ptr<BaseMediator>> ShownMediators;
    // Bottom first; the last shown is at the back.
    std::vector<std::shared_ptr<BaseMediator>> ReverseStack;
    std::vector<std::string> SceneChangeQueue;
};

}  // namespace seekpix
