#include "platform/toolkit/UIPackage.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/DirectoryAssetSource.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/PackageReader.h"

namespace plat::toolkit {
namespace {

constexpr const char* kDescriptionSuffix = ".uipkg";

// The static is built on the first call, so the registry can be used during static initialisation.
// It is returned by reference because callers add and erase through it.
std::vector<std::shared_ptr<UIPackage>>& Registry() {
    static std::vector<std::shared_ptr<UIPackage>> packages;
    return packages;
}

// The size test must come first: without it the unsigned subtraction would wrap for a string
// shorter than the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string UIPackage::DescriptionAssetName(const std::string& packageName) { return packageName + kDescriptionSuffix; }

std::shared_ptr<UIPackage> UIPackage::AddPackage(std::shared_ptr<const IAssetSource> descriptionSource,
                                                 std::shared_ptr<const IAssetSource> resourceSource,
                                                 const std::string& packageName) {
    if (!descriptionSource)
        throw plat::engine::FormatException("UI package " + packageName + ": there is no description bundle");
    std::string asset;
    if (!packageName.empty()) {
        asset = DescriptionAssetName(packageName);
    } else {
        std::vector<std::string> found;
        for (const auto& name : descriptionSource->AssetNames())
            if (EndsWith(name, kDescriptionSuffix)) found.push_back(name);
        // Only an unnamed request can be ambiguous. With no match at all, asset stays empty and
        // the call ends in the missing-description exception below.
        if (found.size() > 1)
            throw plat::engine::ArgumentException("UI package source " + descriptionSource->Describe() +
                                                  " holds several descriptions; name the package");
        if (!found.empty()) asset = found.front();
    }
    // An empty asset name is never passed to Load; it and a failed load both become nullopt and
    // share one error.
    const auto bytes = asset.empty() ? std::nullopt : descriptionSource->Load(asset);
    if (!bytes)
        throw plat::engine::FormatException("UI package " + packageName + ": no description in " +
                                            descriptionSource->Describe());
    // packageName only locates the asset. The id and name that get registered come from the
    // description itself.
    return AddPackageFromBytes(*bytes, std::move(resourceSource));
}

std::shared_ptr<UIPackage> UIPackage::AddPackageFromBytes(std::span<const std::uint8_t> description,
                                                          std::shared_ptr<const IAssetSource> resourceSource) {
    // The build ships the binary form; the JSON form is read too, for descriptions written by hand or by tools.
    PackageDescription desc = PackageBinaryCodec::IsBinary(description) ? PackageBinaryCodec::Read(description)
                                                                         : PackageReader::Read(description);
    // The id is known only after parsing, so a repeated add still pays for the parse. The existing
    // package keeps its own resource source and the one passed here is dropped. Only ids are
    // compared: two packages may share a name, and GetByName then finds the earlier.
    if (auto existing = GetById(desc.id)) return existing;
    auto package = std::make_shared<UIPackage>();
    package->id_ = desc.id;
    package->name_ = desc.name;
    package->resources_ = std::move(resourceSource);
    // The reference is non-const so that each item description can be moved out of desc rather
    // than copied.
    for (auto& itemDesc : desc.items) {
        auto item = std::make_shared<PackageItem>();
        item->owner = package;
        item->packageId = package->id_;
        item->desc = std::move(itemDesc);
        package->items_.push_back(std::move(item));
    }
    // Fonts a package carries are found by their item name, like any registered font.
    for (const auto& item : package->items_) {
        if (item->type() != PackageItemType::Font) continue;
        auto font = std::make_shared<BaseFont>();
        font->name = item->name();
        // The font receives an asset name and a source, not bytes, so both must be set before it
        // is registered.
        font->assetName = item->desc.file;
        font->source = package->resources_;
        FontManager::RegisterFont(font);
    }
    // Publishing comes last, so a description that throws while being read leaves the registry
    // unchanged.
    Registry().push_back(package);
    return package;
}

std::shared_ptr<UIPackage> UIPackage::AddPackageFromFolder(const std::string& folder, const std::string& packageName) {
    auto source = std::make_shared<DirectoryAssetSource>(folder);
    return AddPackage(source, source, packageName);
}

std::shared_ptr<UIPackage> UIPackage::GetById(const std::string& id) {
    for (const auto& p : Registry())
        if (p->id_ == id) return p;
    return nullptr;
}

std::shared_ptr<UIPackage> UIPackage::GetByName(const std::string& name) {
    for (const auto& p : Registry())
        if (p->name_ == name) return p;
    return nullptr;
}

// The whole registry is searched by id before any name is tried, so an id match wins over an
// earlier package with that name. Erasing drops only the registry's reference; a caller still
// holding the shared_ptr keeps the package alive.
void UIPackage::RemovePackage(const std::string& idOrName) {
    auto& r = Registry();
    auto it = std::find_if(r.begin(), r.end(), [&](const auto& p) { return p->id_ == idOrName; });
    if (it == r.end()) it = std::find_if(r.begin(), r.end(), [&](const auto& p) { return p->name_ == idOrName; });
    if (it != r.end()) r.erase(it);
}

void UIPackage::RemoveAllPackages() { Registry().clear(); }

// Returns a copy, so a caller can add or remove packages while iterating over the result.
std::vector<std::shared_ptr<UIPackage>> UIPackage::packages() { return Registry(); }

std::string UIPackage::NormalizeURL(const std::string& url) {
    if (url.rfind("ui://", 0) != 0) return url;
    const auto slash = url.find('/', 5);
    if (slash == std::string::npos) return url;
    const auto package = GetByName(url.substr(5, slash - 5));
    if (!package) return url;
    const PackageItem* item = package->GetItemByName(url.substr(slash + 1));
    return item ? item->url() : url;
}

const PackageItem* UIPackage::GetItemByURL(const std::string& url) {
    if (url.rfind("ui://", 0) != 0) return nullptr;
    const auto slash = url.find('/', 5);
    if (slash != std::string::npos) {
        const auto package = GetByName(url.substr(5, slash - 5));
        return package ? package->GetItemByName(url.substr(slash + 1)) : nullptr;
    }
    if (url.size() <= 13) return nullptr;
    const auto package = GetById(url.substr(5, 8));
    return package ? package->GetItem(url.substr(13)) : nullptr;
}

const PackageItem* UIPackage::GetItem(const std::string& itemId) const {
    for (const auto& item : items_)
        if (item->id() == itemId) return item.get();
    return nullptr;
}

const PackageItem* UIPackage::GetItemByName(const std::string& itemName) const {
    for (const auto& item : items_)
        if (item->name() == itemName) return item.get();
    return nullptr;
}

// Compares addresses, not ids: a copy of an item, or an item of another package, yields null.
std::shared_ptr<const PackageItem> UIPackage::ShareItem(const PackageItem& item) const {
    for (const auto& i : items_)
        if (i.get() == &item) return i;
    return nullptr;
}

void UIPackage::LoadAllAssets() {
    // Clearing first keeps a repeated load from holding the bytes twice.
    loaded_.clear();
    if (resources_) {
        for (const auto& item : items_) {
            if (item->desc.file.empty()) continue;
            if (auto bytes = resources_->Load(item->desc.file)) loaded_.push_back(std::move(*bytes));
        }
    }
    // Set even when there is no source or some files failed to load, so it records that loading
    // ran, not that every file is present.
    assetsLoaded_ = true;
}

void UIPackage::UnloadAssets() {
    loaded_.clear();
    assetsLoaded_ = false;
}

// A null source keeps the current one, which makes the call a plain re-read.
void UIPackage::ReloadAssets(std::shared_ptr<const IAssetSource> newSource) {
    if (newSource) resources_ = std::move(newSource);
    LoadAllAssets();
}

std::size_t UIPackage::loadedAssetBytes() const {
    std::size_t n = 0;
    for (const auto& b : loaded_) n += b.size();
    return n;
}

}  // namespace plat::toolkit
