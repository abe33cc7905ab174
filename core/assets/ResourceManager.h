#pragma once
// Assets by path. The path's CRC is the asset's key and the manifest says which bundle holds it. Every
// loaded asset has a cache record with a reference count; a record released to zero is either unloaded at
// once or kept for reuse on an eviction list, which is trimmed by 50 once it holds 100. Main thread only.
//
// Failures (no path, a key missing from the manifest, a bundle that can't be opened, a missing asset) are
// reported through the resource error log and answered with none, false or -1; nothing here throws.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assets/ResItem.h"
#include "core/assets/LruList.h"
#include "core/assets/LoadMode.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetTraits.h"

namespace seekpix {

struct PoolObjectItem;

class ResourceManager {
public:
    static constexpr int CacheLimit = 100;
    static constexpr int TrimBatch = 50;

    static ResourceManager& Instance();
    // Unloads everything (ClearAll) and drops the instance; the next Instance() starts afresh.
    static void DestroyInstance();

    LoadMode Mode() const { return mode_; }

    // The asset at path, as a T (TextAsset, Texture2D, Sprite, AudioClip, VideoClip, FontAsset, TemplateAsset,
    // ObjectTemplate, or Asset for any kind):
    // loaded on first use, then from the cache; one reference more on every call that finds the record,
    // including a cached asset of another type, for which the answer is none.
    template <class T>
    auto LoadAsset(std::string_view path) {
        return plat::engine::AssetTraits<T>::From(LoadAssetAs(path, plat::engine::AssetTraits<T>::Request));
    }
    std::shared_ptr<plat::engine::Asset> LoadAssetAs(std::string_view path, plat::engine::AssetRequest request);

    // For the object pool: loads the template at path (keyed by poolItem.Crc) with no type restriction and
    // sets poolItem.ResItem to its record. Returns poolItem, or null.
    PoolObjectItem* LoadItem(std::string_view path, PoolObjectItem* poolItem);

    std::shared_ptr<ResItem> GetCachedItem(std::uint32_t crc);
    int Touch(const std::shared_ptr<ResItem>& item);
    bool CacheItem(std::string_view path, const std::shared_ptr<ResItem>& item,
                   std::shared_ptr<plat::engine::Asset> asset);
    void TrimCache();

    bool ReleaseAsset(const std::shared_ptr<plat::engine::Asset>& asset, bool destroy);
    // For engine objects that are not assets (an audio listener, say): the same lookup by instance id.
    bool ReleaseAsset(const plat::engine::EngineObject* object, bool destroy);
    bool ReleaseByCrc(std::uint32_t crc, bool destroy, bool force);
    int DecRef(std::uint32_t crc);
    int AddRef(std::uint32_t crc);
    void UnloadItem(const std::shared_ptr<ResItem>& item, bool destroy);
    void ClearAll();

    // The sprite named spriteName in the sprite atlas at atlasPath, or none. Bundles hold no multi-sprite
    // atlases: a texture is an atlas of one sprite, named after the texture's asset. The atlas is loaded like
    // any LoadAsset (one reference more, kept cached), whether or not it holds the sprite.
    std::shared_ptr<plat::engine::Sprite> GetSprite(std::string_view atlasPath, std::string_view spriteName);

    // Inspection.
    std::size_t CachedCount() const { return cache_.size(); }
    int EvictionCount() const { return evictionList_.Count(); }
    bool IsOnEvictionList(const std::shared_ptr<ResItem>& item) const { return evictionList_.Contains(item); }

    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

private:
    bool ReleaseByInstanceId(int instanceId, std::string_view name, bool destroy);
    std::shared_ptr<ResItem> LoadRecord(std::string_view path, std::uint32_t key, plat::engine::AssetRequest request,
                                        std::shared_ptr<plat::engine::Asset>& asset);

    LoadMode mode_ = LoadMode::AssetBundle;
    std::unordered_map<std::uint32_t, std::shared_ptr<ResItem>> cache_;
    LruList<std::shared_ptr<ResItem>> evictionList_;
};

}  // namespace seekpix
