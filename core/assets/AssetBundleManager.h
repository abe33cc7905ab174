#pragma once
// The game's bundles: the manifest (asset key -> bundle and dependencies) and every open bundle with the
// number of its holders. A bundle is opened on its first load and unloaded, with every asset loaded from
// it, when its last holder lets it go. Main thread only.
//
// Failures (a bad or missing bundle, an unknown key, a malformed or missing manifest) are reported through
// the resource error log and answered with none or false; nothing here throws for them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/assets/BundleRef.h"
#include "core/assets/ResItem.h"
#include "core/assets/RecordPool.h"
#include "platform/engine/assets/AssetBundle.h"

namespace seekpix {

class AssetBundleManager {
public:
    static constexpr int BundleRefPoolCapacity = 100;

    static AssetBundleManager& Instance();
    // Drops the instance (and with it the manifest and the bundle table) so that the next Instance() starts
    // afresh; open bundles are unloaded. For shutdown and for tests.
    static void DestroyInstance();

    // Reads the manifest from BundlePathConfig::ManifestBundlePath(). Reading it again replaces it.
    void Init();
    void Stop() {}

    // For callers outside the resource manager: like LoadBundle, but an entry whose bundle the engine has
    // unloaded by other means is replaced.
    std::shared_ptr<plat::engine::AssetBundle> GetBundle(std::string_view name);
    std::shared_ptr<plat::engine::AssetBundle> LoadBundle(std::string_view name);
    bool UnloadBundle(std::string_view name);
    bool UnloadBundleByName(std::string_view name);

    // Opens the bundles an asset needs (dependencies first, then its own) and returns its record.
    std::shared_ptr<ResItem> LoadItemBundles(std::uint32_t crc);
    // Lets them go again. Always false.
    bool UnloadItemBundles(const std::shared_ptr<ResItem>& item);

    // Inspection: the manifest record of a key, the open-bundle record of a name.
    std::shared_ptr<ResItem> FindItem(std::uint32_t crc) const;
    const BundleRef* FindBundle(std::string_view name) const;
    std::size_t ManifestSize() const { return manifest_.size(); }
    const RecordPool<BundleRef>& BundleRefPool() const { return bundleRefs_; }

    AssetBundleManager() = default;
    ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

private:
    void LoadManifest();
    void DropBundleRecord(std::uint32_t key);

    std::unordered_map<std::uint32_t, std::shared_ptr<ResItem>> manifest_;
    std::unordered_map<std::uint32_t, std::shared_ptr<BundleRef>> bundles_;
    RecordPool<BundleRef> bundleRefs_{BundleRefPoolCapacity};
    std::shared_ptr<plat::engine::AssetBundle> manifestBundle_;
};

}  // namespace seekpix
