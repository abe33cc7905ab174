#pragma once
// The tests' one way into the UI layer's internals: the steps and state that the UI manager, the package
// manager and the mediator base keep private. Only tests include this.
#include <memory>
#include <string>

#include "platform/toolkit/GComponent.h"
#include "ui/UIManager.h"
#include "ui/framework/BaseMediator.h"
#include "ui/packages/UIPackageManager.h"

namespace seekpix {

struct UITestPeer {
    static std::shared_ptr<plat::toolkit::GComponent> CreateView(UIManager& ui, const std::string& name) {
        return ui.CreateView(name);
    }

    static void AddPackage(UIPackageManager& packages, const std::string& name) { packages.AddPackage(name); }
    static void AddPackage(UIManager& ui, const std::string& name) { ui.PackageManager->AddPackage(name); }
    static void RemoveLoadedPackage(UIPackageManager& packages, const std::string& name) {
        packages.RemoveLoadedPackage(name);
    }

    // A view set by hand, as the UI manager sets it when it shows one.
    static void SetView(BaseMediator& mediator, std::shared_ptr<plat::toolkit::GComponent> view) {
        mediator.view = std::move(view);
    }
};

}  // namespace seekpix
