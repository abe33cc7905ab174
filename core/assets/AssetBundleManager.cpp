/*
 * Opens bundle files on demand and counts their holders, using a manifest that maps an asset's key
 * to its bundle and dependencies. Init has to run before LoadItemBundles or FindItem can find
 * anything, because they look only in the manifest table. Loading an item takes one count on each
 * of its bundles that opens, and UnloadItemBundles gives those counts back. Bundles are keyed by
 * the CRC-32 of their name, and a record stays in the table until its count runs out or its bundle
 * is found dead.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/BundlePathConfig.h"
#include "core/assets/BundleReadOffset.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/assets/ResourceErrorLog.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/TextAsset.h"

namespace seekpix {
namespace {

// Holds the one instance. It is empty until Instance() first runs and again after
// DestroyInstance(), which leaves references handed out earlier dangling.
std::unique_ptr<AssetBundleManager>& Slot() {
    static std::unique_ptr<AssetBundleManager> instance;
    return instance;
}

// The engine can unload a bundle while a shared pointer to it remains, so a non-null pointer alone
// does not prove that it is usable.
bool IsAlive(const std::shared_ptr<plat::engine::AssetBundle>& bundle) { return bundle && bundle->IsLoaded(); }

// Opens a bundle file at the read offset of its name. None for a file that can't be opened.
std::shared_ptr<plat::engine::AssetBundle> OpenAtOffset(const std::string& path, std::string_view name) {
    std::size_t offset = 0;
    try {
        offset = BundleReadOffset::Of(name);
    } catch (const plat::engine::Exception&) {
        // An offset that cannot be worked out counts as a file that cannot be opened, so callers
        // have one failure to handle.
        return nullptr;
    }
    return plat::engine::AssetBundle::LoadFromFile(path, 0, offset);
}

}  // namespace

AssetBundleManager& AssetBundleManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AssetBundleManager>();
    return *slot;
}

void AssetBundleManager::DestroyInstance() { Slot().reset(); }

AssetBundleManager::~AssetBundleManager() {
    // Bundles are unloaded whatever their count, so assets loaded from them must no longer be in
    // use. Dead ones are skipped.
    for (auto& [key, record] : bundles_)
        if (IsAlive(record->Bundle)) record->Bundle->Unload(true);
    if (manifestBundle_) manifestBundle_->Unload(true);
}

void AssetBundleManager::Init() { LoadManifest(); }

void AssetBundleManager::LoadManifest() {
    // The old entries go first, so any failure below leaves an empty manifest rather than a stale
    // one. Item records that callers still hold live on through their shared pointers.
    manifest_.clear();
    if (manifestBundle_) manifestBundle_->Unload(true);
    manifestBundle_ = OpenAtOffset(BundlePathConfig::ManifestBundlePath(), BundlePathConfig::ManifestBundleName);
    if (!manifestBundle_) {
        ReportResourceError("AssetBundleManager: manifest bundle not found: " + BundlePathConfig::ManifestBundlePath());
        return;
    }
    auto text = manifestBundle_->LoadAsset<plat::engine::TextAsset>(BundlePathConfig::ManifestAssetName);
    if (!text) {
        ReportResourceError("AssetBundleManager: manifest asset missing: " +
                            std::string(BundlePathConfig::ManifestAssetName));
        return;
    }
    AssetBase manifest;
    try {
        manifest = ManifestCodec::Read(text->bytes());
    } catch (const plat::engine::Exception& error) {
        ReportResourceError(std::string("AssetBundleManager: manifest unreadable: ") + error.what());
        return;
    }
    for (ABBase& entry : manifest.ABbaseList) {
        auto item = std::make_shared<ResItem>();
        item->Crc = entry.CRC;
        item->BundleName = std::move(entry.ABName);
        item->AssetName = std::move(entry.AssetName);
        item->Dependencies = std::move(entry.ABDependencies);
        // The first entry with a given key wins; a later one is reported and skipped.
        if (manifest_.contains(item->Crc)) {
            ReportResourceError("AssetBundleManager: manifest key listed twice: " + item->AssetName);
            continue;
        }
        // std::move is only a cast here, so item->Crc can still be read: emplace builds the key
        // before it moves the pointer into the value.
        manifest_.emplace(item->Crc, std::move(item));
    }
}

std::shared_ptr<plat::engine::AssetBundle> AssetBundleManager::GetBundle(std::string_view name) {
    if (name.empty()) {
        ReportResourceError("AssetBundleManager: GetBundle without a name");
        return nullptr;
    }
    const std::uint32_t key = Crc32::Compute(name);
    if (auto found = bundles_.find(key); found != bundles_.end()) {
        if (IsAlive(found->second->Bundle)) {
            ++found->second->RefCount;
            return found->second->Bundle;
        }
        // The dead record must leave the table, count included, so that LoadBundle starts again
        // from a count of 1.
        DropBundleRecord(key);
    }
    return LoadBundle(name);
}

std::shared_ptr<plat::engine::AssetBundle> AssetBundleManager::LoadBundle(std::string_view name) {
    const std::uint32_t key = Crc32::Compute(name);
    if (auto found = bundles_.find(key); found != bundles_.end()) {
        if (IsAlive(found->second->Bundle)) {
            ++found->second->RefCount;
            return found->second->Bundle;
        }
        // The engine unloaded this bundle behind our back: its record would hand out a dead bundle forever.
        DropBundleRecord(key);
    }
    // A name that yields no path is refused before any file is touched.
    const auto path = BundlePathConfig::BundleFilePath(name);
    if (!path) {
        ReportResourceError("AssetBundleManager: refused bundle name: " + std::string(name));
        return nullptr;
    }
    auto bundle = OpenAtOffset(*path, name);
    if (!bundle) {
        ReportResourceError("AssetBundleManager: bundle not found: " + *path);
        return nullptr;
    }
    // A record is made only once the bundle is open, so a failed load leaves no entry and a later
    // call tries the file again.
    auto record = bundleRefs_.Spawn();
    record->Bundle = bundle;
    record->RefCount = 1;
    bundles_.emplace(key, std::move(record));
    return bundle;
}

bool AssetBundleManager::UnloadBundle(std::string_view name) {
    const std::uint32_t key = Crc32::Compute(name);
    auto found = bundles_.find(key);
    if (found == bundles_.end()) {
        ReportResourceError("AssetBundleManager: unload of a bundle not loaded: " + std::string(name));
        return false;
    }
    // With two holders the count drops from 2 to 1 and the bundle stays open; the next call
    // reaches 0 and unloads it together with its assets.
    if (--found->second->RefCount > 0) return true;
    if (IsAlive(found->second->Bundle)) found->second->Bundle->Unload(true);
    // Dropped even when the engine had already unloaded the bundle, so the next load opens it again.
    DropBundleRecord(key);
    return true;
}

bool AssetBundleManager::UnloadBundleByName(std::string_view name) {
    if (name.empty()) {
        ReportResourceError("AssetBundleManager: UnloadBundleByName without a name");
        return false;
    }
    return UnloadBundle(name);
}

void AssetBundleManager::DropBundleRecord(std::uint32_t key) {
    auto found = bundles_.find(key);
    if (found == bundles_.end()) return;
    // The pointer is moved out before the erase, which would otherwise release the record. Its
    // fields are then cleared so that the pool does not keep the bundle alive or pass on an old
    // count.
    auto record = std::move(found->second);
    bundles_.erase(found);
    record->Crc = 0;
    record->RefCount = 0;
    record->Bundle.reset();
    bundleRefs_.Recycle(std::move(record));
}

std::shared_ptr<ResItem> AssetBundleManager::LoadItemBundles(std::uint32_t crc) {
    auto found = manifest_.find(crc);
    if (found == manifest_.end()) {
        ReportResourceError("AssetBundleManager: key not in the manifest: " + std::to_string(crc));
        return nullptr;
    }
    auto& item = found->second;
    // A dependency that fails to open is reported but does not stop the loop. The item is returned
    // even when its own bundle failed, so callers have to check its Bundle for null.
    for (auto& dependency : item->Dependencies) LoadBundle(dependency);
    item->Bundle = LoadBundle(item->BundleName);
    return item;
}

bool AssetBundleManager::UnloadItemBundles(const std::shared_ptr<ResItem>& item) {
    if (!item) {
        ReportResourceError("AssetBundleManager: UnloadItemBundles without an item");
        return false;
    }
    for (auto& dependency : item->Dependencies) UnloadBundle(dependency);
    UnloadBundle(item->BundleName);
    return false;
}

std::shared_ptr<ResItem> AssetBundleManager::FindItem(std::uint32_t crc) const {
    auto found = manifest_.find(crc);
    return found == manifest_.end() ? nullptr : found->second;
}

// The pointer is borrowed from the table and takes no count; use it only until the record is
// dropped.
const BundleRef* AssetBundleManager::FindBundle(std::string_view name) const {
    auto found = bundles_.find(Crc32::Compute(name));
    return found == bundles_.end() ? nullptr : found->second.get();
}

}  // namespace seekpix
