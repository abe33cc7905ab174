#pragma once
// An open bundle file: its entries, read once when it is opened, and the assets loaded from it so far.
// Loading the same name twice gives the same object until that asset is unloaded. Unloading the bundle
// frees its file data; with unloadAllLoadedObjects it also unloads every asset loaded from it.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetTraits.h"
#include "platform/engine/assets/BundleEntry.h"

namespace plat::engine {

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Opens the bundle file at path, skipping the first `offset` bytes. A file that can't be read or whose
    // container is malformed gives none, with an engine log error. crc is accepted for the engine's
    // interface and not checked: bundles carry no checksum.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint32_t crc = 0,
                                                     std::uint64_t offset = 0);
    // The same over bytes in memory (the container itself, without a prefix).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);

    // Every bundle that is open (loaded and not unloaded).
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // The asset of that name, loaded on first request; none when the bundle has no such asset, the entry
    // can't answer the request (a text entry asked for as a sprite), the entry's data is malformed (engine
    // log error) or the bundle is unloaded.
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetRequest request = AssetRequest::Any);
    // Typed: T is an asset class, Texture2D, Sprite or ObjectTemplate (see AssetTraits).
    template <class T>
    auto LoadAsset(std::string_view assetName) {
        return AssetTraits<T>::From(LoadAsset(assetName, AssetTraits<T>::Request));
    }

    void Unload(bool unloadAllLoadedObjects);

    // The engine's asset collection (see Resources): drops and unloads loaded assets that nobody else
    // holds; forgets one asset.
    void UnloadUnusedAssets();
    bool ForgetAsset(const Asset& asset);

private:
    AssetBundle(std::string name, std::shared_ptr<const void> storage, std::vector<BundleEntry> entries);
    // `bytes` lie in `storage` (the mapped file or the bytes handed in), which the bundle keeps while open.
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const void> storage, std::span<const std::uint8_t> bytes,
                                             std::string name);

    std::string name_;
    // Holds the bytes the entries point into; audio clips share it rather than copy their samples.
    std::shared_ptr<const void> storage_;
    std::map<std::string, BundleEntry, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_assets_;
    bool loaded_ = true;
};

}  // namespace plat::engine
