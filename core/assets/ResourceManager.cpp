/*
 * Resolves asset paths to cached records, loading through bundles on a miss and counting one
 * reference for every successful load. LoadAssetAs and LoadItem try GetCachedItem first and
 * otherwise go through LoadRecord and CacheItem. The release methods lead to UnloadItem, which
 * either parks a record on the eviction list or takes it out of the cache. A parked record stays
 * in the cache, so a later load finds it and Touch takes it off the list again.
 */
#include "core/assets/ResourceManager.h"

#include <string>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ObjectManager.h"
#include "core/assets/PoolObjectItem.h"
#include "core/assets/ResourceErrorLog.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/Resources.h"

namespace seekpix {
namespace {

// Built on first use and empty until Instance() fills it; DestroyInstance empties it again.
std::unique_ptr<ResourceManager>& Slot() {
    static std::unique_ptr<ResourceManager> instance;
    return instance;
}

// Narrowed to float because LastUseTime stores a float.
float Now() { return static_cast<float>(plat::engine::Time::realtimeSinceStartup()); }

}  // namespace

ResourceManager& ResourceManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ResourceManager>();
    return *slot;
}

void ResourceManager::DestroyInstance() {
    if (auto& slot = Slot()) {
        // Clears while the slot is still filled, so code reached from UnloadItem that asks for
        // Instance() gets this manager and not a new one. Unloading also calls
        // ObjectManager::Instance(), so dropping that manager first would make this step create
        // another.
        slot->ClearAll();
        slot.reset();
    }
}

std::shared_ptr<plat::engine::Asset> ResourceManager::LoadAssetAs(std::string_view path,
                                                                 plat::engine::AssetRequest request) {
    if (path.empty()) {
        ReportResourceError("ResourceManager: LoadAsset without a path");
        return nullptr;
    }
    const std::uint32_t key = Crc32::Compute(path);
    // A hit ignores request: the asset comes back as it was first loaded, and the typed wrapper in
    // the header decides whether it fits.
    if (auto item = GetCachedItem(key)) return item->Asset;
    std::shared_ptr<plat::engine::Asset> asset;
    // The returned record is not needed here: asset stays null on every failure, and that is the
    // caller's answer.
    LoadRecord(path, key, request, asset);
    return asset;
}

// The key is taken from poolItem->Crc and not computed from path, so the caller must set Crc to
// the path's CRC beforehand. Hit or miss, a successful load adds one reference to the record. On
// failure poolItem->ResItem is left as it was.
PoolObjectItem* ResourceManager::LoadItem(std::string_view path, PoolObjectItem* poolItem) {
    if (!poolItem) {
        ReportResourceError("ResourceManager: LoadItem without a pool item: " + std::string(path));
        return nullptr;
    }
    if (path.empty()) {
        ReportResourceError("ResourceManager: LoadItem without a path");
        return nullptr;
    }
    if (auto item = GetCachedItem(poolItem->Crc)) {
        poolItem->ResItem = std::move(item);
        return poolItem;
    }
    std::shared_ptr<plat::engine::Asset> asset;
    auto item = LoadRecord(path, poolItem->Crc, plat::engine::AssetRequest::Any, asset);
    if (!item) return nullptr;
    poolItem->ResItem = std::move(item);
    return poolItem;
}

// Opens the asset's bundles and loads and caches the asset. Returns the record once its bundle is open (its
// Asset is none when the bundle lacks the asset), or null.
std::shared_ptr<ResItem> ResourceManager::LoadRecord(std::string_view path, std::uint32_t key,
                                                     plat::engine::AssetRequest request,
                                                     std::shared_ptr<plat::engine::Asset>& asset) {
    auto& bundles = AssetBundleManager::Instance();
    auto item = bundles.LoadItemBundles(key);
    if (!item || !item->Bundle || !item->Bundle->IsLoaded()) {
        ReportResourceError("ResourceManager: no bundle for asset: " + std::string(path));
        // The dependencies opened for it would otherwise stay counted with no holder.
        if (item) bundles.UnloadItemBundles(item);
        return nullptr;
    }
    // This must come before CacheItem, which replaces AssetName with the name derived from path.
    asset = item->Bundle->LoadAsset(item->AssetName, request);
    // A record that is not cached has no holder for the bundle references just taken.
    if (!CacheItem(path, item, asset)) bundles.UnloadItemBundles(item);
    return item;
}

// Not a plain lookup: a hit adds a reference through Touch, which the caller has to give back
// later. A miss changes nothing.
std::shared_ptr<ResItem> ResourceManager::GetCachedItem(std::uint32_t crc) {
    auto found = cache_.find(crc);
    if (found == cache_.end()) return nullptr;
    Touch(found->second);
    return found->second;
}

int ResourceManager::Touch(const std::shared_ptr<ResItem>& item) {
    ++item->RefCount;
    item->LastUseTime = Now();
    // A record with a holder again must not be trimmed: that would unload an asset in use and destroy the
    // live objects made from it.
    if (evictionList_.Count() > 0) evictionList_.Remove(item);
    return item->RefCount;
}

bool ResourceManager::CacheItem(std::string_view path, const std::shared_ptr<ResItem>& item,
                                std::shared_ptr<plat::engine::Asset> asset) {
    // Room is made before the new record goes in, and this happens even when the call then fails
    // for lack of a record or asset.
    TrimCache();
    if (!item) {
        ReportResourceError("ResourceManager: cache of no record: " + std::string(path));
        return false;
    }
    if (!asset) {
        ReportResourceError("ResourceManager: asset not found in its bundle: " + std::string(path));
        return false;
    }
    item->InstanceId = asset->GetInstanceID();
    item->AssetName = std::string(BundlePathConfig::AssetNameOf(path));
    item->Asset = std::move(asset);
    // An entry already under this key is kept. LoadRecord gets here only after a cache miss, so
    // there it inserts.
    cache_.try_emplace(item->Crc, item);
    // The loader is the first holder: a record at 0 goes to 1 here, and each later hit adds one
    // more in Touch.
    ++item->RefCount;
    item->LastUseTime = Now();
    return true;
}

// With 99 parked records nothing happens; with 100 one batch of 50 is unloaded and 50 stay; with
// 150 two batches run, again leaving 50. The loop ends because UnloadItem with destroy set removes
// the record from the list.
void ResourceManager::TrimCache() {
    while (evictionList_.Count() >= CacheLimit) {
        for (int i = 0; i < TrimBatch && evictionList_.Count() > 0; ++i) UnloadItem(evictionList_.Back(), true);
    }
}

bool ResourceManager::ReleaseAsset(const std::shared_ptr<plat::engine::Asset>& asset, bool destroy) {
    if (!asset) {
        ReportResourceError("ResourceManager: release of no asset");
        return false;
    }
    return ReleaseByInstanceId(asset->GetInstanceID(), asset->name(), destroy);
}

bool ResourceManager::ReleaseAsset(const plat::engine::EngineObject* object, bool destroy) {
    if (!object) {
        ReportResourceError("ResourceManager: release of no asset");
        return false;
    }
    return ReleaseByInstanceId(object->GetInstanceID(), "engine object " + std::to_string(object->GetInstanceID()),
                               destroy);
}

// The cache is keyed by CRC, so finding an instance id means walking all records until one
// matches. Each call gives back one reference. An asset loaded once and then found twice stands at
// 3, so only the third release reaches 0 and calls UnloadItem.
bool ResourceManager::ReleaseByInstanceId(int instanceId, std::string_view name, bool destroy) {
    std::shared_ptr<ResItem> record;
    for (auto& [key, item] : cache_) {
        if (item->InstanceId == instanceId) {
            record = item;
            break;
        }
    }
    if (!record) {
        ReportResourceError("ResourceManager: release of an asset not loaded here: " + std::string(name));
        return false;
    }
    if (--record->RefCount < 0) ReportResourceError("ResourceManager: reference count below zero: " + record->AssetName);
    // Only an exact 0 unloads. A count already below zero is reported and the record stays where
    // it is.
    if (record->RefCount == 0) UnloadItem(record, destroy);
    return true;
}

bool ResourceManager::ReleaseByCrc(std::uint32_t crc, bool destroy, bool force) {
    auto found = cache_.find(crc);
    if (found == cache_.end()) {
        ReportResourceError("ResourceManager: release of a key not cached: " + std::to_string(crc));
        return false;
    }
    auto record = found->second;
    // No reference is given back here. The count must already be 0, for instance after DecRef,
    // unless force unloads the record whatever its count.
    if (record->RefCount == 0 || force) UnloadItem(record, destroy);
    return false;
}

// Only counts: reaching 0 neither unloads the record nor parks it for eviction. A caller that
// wants that follows up with ReleaseByCrc.
int ResourceManager::DecRef(std::uint32_t crc) {
    auto found = cache_.find(crc);
    if (found == cache_.end()) {
        ReportResourceError("ResourceManager: DecRef of a key not cached: " + std::to_string(crc));
        return -1;
    }
    auto& record = found->second;
    if (--record->RefCount < 0) ReportResourceError("ResourceManager: reference count below zero: " + record->AssetName);
    return record->RefCount;
}

// Goes through Touch, so it also renews LastUseTime and takes a parked record off the eviction
// list, which keeps TrimCache from unloading it.
int ResourceManager::AddRef(std::uint32_t crc) {
    auto found = cache_.find(crc);
    if (found == cache_.end()) {
        ReportResourceError("ResourceManager: AddRef of a key not cached: " + std::to_string(crc));
        return -1;
    }
    return Touch(found->second);
}

// Without destroy the record is only queued: it stays in the cache with its asset and bundles,
// ready for reuse. With destroy it leaves the cache for good, whatever its reference count, so
// callers check the count first where it matters.
void ResourceManager::UnloadItem(const std::shared_ptr<ResItem>& item, bool destroy) {
    if (!item) return;
    if (!destroy) {
        evictionList_.Insert(item);
        return;
    }
    const auto keep = item;  // the caller's reference may be the eviction list's own
    // The copies made from this asset go first, while the record is still cached and still holds
    // the asset they came from.
    ObjectManager::Instance().DestroyAll(keep->Crc);
    evictionList_.Remove(keep);
    auto found = cache_.find(keep->Crc);
    // Compares the record itself and not just the key, so a different record cached under the same
    // CRC is left alone.
    const bool wasCached = found != cache_.end() && found->second == keep;
    if (wasCached) cache_.erase(found);
    // Only a cached record holds bundle references; giving them back twice would close bundles that other
    // assets still use.
    if (wasCached && mode_ == LoadMode::AssetBundle) AssetBundleManager::Instance().UnloadItemBundles(keep);
    // Moved out so that the record no longer holds the asset when the engine is asked to unload
    // it.
    auto asset = std::move(keep->Asset);
    keep->Asset.reset();
    // The manifest's record is reused by the next load; holders of the unloaded asset are not holders of
    // that new one, so counting starts again from zero.
    if (wasCached) keep->RefCount = 0;
    if (asset && asset->kind() == plat::engine::AssetKind::Template) {
        // The record's reference is dropped first, so the template itself is among the unused assets.
        asset.reset();
        plat::engine::Resources::UnloadUnusedAssets();
    } else if (asset) {
        plat::engine::Resources::UnloadAsset(asset);
    }
}

std::shared_ptr<plat::engine::Sprite> ResourceManager::GetSprite(std::string_view atlasPath,
                                                                std::string_view spriteName) {
    auto atlas = LoadAsset<plat::engine::TextureAsset>(atlasPath);
    if (!atlas) {
        ReportResourceError("ResourceManager: no sprite atlas at: " + std::string(atlasPath));
        return nullptr;
    }
    const auto& sprite = atlas->sprite();
    if (!sprite || sprite->name != spriteName) {
        ReportResourceError("ResourceManager: no sprite " + std::string(spriteName) + " in atlas " +
                            std::string(atlasPath));
        return nullptr;
    }
    // Shares the atlas's ownership, as every typed view of an asset does.
    return std::shared_ptr<plat::engine::Sprite>(atlas, sprite.get());
}

void ResourceManager::ClearAll() {
    // UnloadItem erases from cache_, which would invalidate an iterator walking it, so the walk
    // runs over a copy. The copy also keeps each record alive until its turn. Records are unloaded
    // even if they still have holders.
    std::vector<std::shared_ptr<ResItem>> snapshot;
    snapshot.reserve(cache_.size());
    for (auto& [key, item] : cache_) snapshot.push_back(item);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) UnloadItem(*it, true);
}

}  // namespace seekpix
