#pragma once
// A loaded UI package and the registry of packages. A package is added from its compiled description (read
// strictly) and a source of its resources; the objects it describes are then created through the object
// factory by package and component name, or by "ui://" address.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/toolkit/PackageItem.h"

namespace plat::toolkit {

class IAssetSource;

class UIPackage : public std::enable_shared_from_this<UIPackage> {
public:
    // The asset name of a package's compiled description inside its description source.
    static std::string DescriptionAssetName(const std::string& packageName);

    // --- registry ------------------------------------------------------------------------------------
    // Adds the package whose description is in descriptionSource (the one named packageName, or the only
    // description there when the name is empty), with its resources in resourceSource. A package whose id
    // is already added is returned as it is. A missing or malformed description raises FormatException
    // (or ArgumentException when the source holds several descriptions and no name was given).
    static std::shared_ptr<UIPackage> AddPackage(std::shared_ptr<const IAssetSource> descriptionSource,
                                                 std::shared_ptr<const IAssetSource> resourceSource,
                                                 const std::string& packageName = {});
    static std::shared_ptr<UIPackage> AddPackageFromBytes(std::span<const std::uint8_t> description,
                                                          std::shared_ptr<const IAssetSource> resourceSource);
    // A compiled package folder on disk: the description and the images side by side.
    static std::shared_ptr<UIPackage> AddPackageFromFolder(const std::string& folder, const std::string& packageName);
    static std::shared_ptr<UIPackage> GetById(const std::string& id);
    static std::shared_ptr<UIPackage> GetByName(const std::string& name);
    // By id, or by name when no package has that id. Unknown names change nothing.
    static void RemovePackage(const std::string& idOrName);
    static void RemoveAllPackages();
    static std::vector<std::shared_ptr<UIPackage>> packages();

    // An item by "ui://<package id><item id>" or "ui://<package name>/<item name>", or null.
    static const PackageItem* GetItemByURL(const std::string& url);
    static std::string NormalizeURL(const std::string& url);

    // --- one package ---------------------------------------------------------------------------------
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    // A property the package manager sets to the name of the package's resource bundle.
    std::string assetPath;
    const std::vector<std::shared_ptr<PackageItem>>& items() const { return items_; }
    const PackageItem* GetItem(const std::string& itemId) const;
    const PackageItem* GetItemByName(const std::string& itemName) const;
    std::shared_ptr<const PackageItem> ShareItem(const PackageItem& item) const;
    const std::shared_ptr<const IAssetSource>& resourceSource() const { return resources_; }

    // Asset residency: the images' bytes are read from the resource source on LoadAllAssets and kept until
    // UnloadAssets; ReloadAssets re-reads them, from a new source or from the one the package has.
    void LoadAllAssets();
    void UnloadAssets();
    void ReloadAssets(std::shared_ptr<const IAssetSource> newSource = nullptr);
    bool assetsLoaded() const { return assetsLoaded_; }
    std::size_t loadedAssetBytes() const;

private:
    std::string id_;
    std::string name_;
    std::vector<std::shared_ptr<PackageItem>> items_;
    std::shared_ptr<const IAssetSource> resources_;
    std::vector<std::vector<std::uint8_t>> loaded_;
    bool assetsLoaded_ = false;
};

}  // namespace plat::toolkit
