#pragma once
// Builds UI objects from package items. A class registered for an item's "ui://" address is what the
// factory instantiates wherever it builds that item, nested children included; every component's construct
// hook (GComponent::OnConstruct) runs once, after its tree is complete.
#include <functional>
#include <memory>
#include <string>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

struct PackageItem;
class UIPackage;
struct ChildDesc;

class UIObjectFactory {
public:
    using Creator = std::function<std::shared_ptr<GComponent>()>;

    // Registers the creator under the item's address ("ui://" + package id + item id, or
    // "ui://<package name>/<item name>"); a later registration of the same address replaces it.
    static void SetPackageItemExtension(const std::string& url, Creator creator);
    static void RemovePackageItemExtension(const std::string& url);
    static void ClearPackageItemExtensions();

    // The object of the item (image or component). Failures of the description raise exceptions.
    static std::shared_ptr<GObject> NewObject(const PackageItem& item);
    // A plain object of a kind, for code that builds UI by hand.
    static std::shared_ptr<GObject> NewObject(ObjectKind kind);
    // By package and component name; nothing (and an error in the engine log) when either is unknown.
    static std::shared_ptr<GObject> CreateObject(const std::string& packageName, const std::string& itemName);
    static std::shared_ptr<GObject> CreateObjectFromURL(const std::string& url);

    // Components nest at most this deep; a deeper (or cyclic) description raises InvalidDataException.
    static constexpr int kMaxDepth = 32;

private:
    static std::shared_ptr<GObject> Build(const PackageItem& item, int depth);
    static void Construct(GComponent& component, const PackageItem& item, int depth);
    static std::shared_ptr<GObject> BuildChild(const ChildDesc& desc, const UIPackage& package, int depth);
};

}  // namespace plat::toolkit
