/*
 * Opens bundle containers from a mapped file or from memory and hands out the assets in them,
 * building each one on first request. Both ways in end in Open, which has BundleContainer parse
 * the entries, keeps alive the storage they point into and adds the new bundle to a shared list of
 * weak references. LoadAsset turns an entry into an asset and caches it by name, so repeated
 * requests share one object. Unload is one-way: it empties both maps and lets go of the storage,
 * and later lookups find nothing.
 */
#include "platform/engine/assets/AssetBundle.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/engine/assets/FontAsset.h"
#include "platform/engine/assets/MappedFile.h"
#include "platform/engine/assets/TemplateAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/TextureAsset.h"
#include "platform/engine/assets/VideoClip.h"

namespace plat::engine {
namespace {

// Open bundles, for GetAllLoadedAssetBundles and the unused-asset collection. Main thread only. Never
// destroyed: bundles held by other statics may be destroyed at exit after it would have been.
std::vector<std::weak_ptr<AssetBundle>>& OpenBundles() {
    static auto* bundles = new std::vector<std::weak_ptr<AssetBundle>>();
    return *bundles;
}

// Also sweeps out expired references. The destructor relies on that: by then the bundle's own weak
// reference can no longer be locked, so it is removed as expired rather than by matching the
// pointer.
void Forget(const AssetBundle* bundle) {
    auto& open = OpenBundles();
    std::erase_if(open, [bundle](const std::weak_ptr<AssetBundle>& weak) {
        auto locked = weak.lock();
        return !locked || locked.get() == bundle;
    });
}

std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> data) { return {data.begin(), data.end()}; }

// Texture2D and Sprite are both answered by a texture entry, because one texture asset provides
// both views. The final return is reached only by a request value outside the listed ones.
bool Answers(AssetKind kind, AssetRequest request) {
    switch (request) {
        case AssetRequest::Any: return true;
        case AssetRequest::Text: return kind == AssetKind::Text;
        case AssetRequest::Texture2D:
        case AssetRequest::Sprite: return kind == AssetKind::Texture;
        case AssetRequest::Audio: return kind == AssetKind::Audio;
        case AssetRequest::Video: return kind == AssetKind::Video;
        case AssetRequest::Template: return kind == AssetKind::Template;
        case AssetRequest::Font: return kind == AssetKind::Font;
    }
    return false;
}

// Text, texture, video and font bytes are copied, so those assets don't depend on the bundle's
// storage once made.
std::shared_ptr<Asset> Make(const BundleEntry& entry, const std::shared_ptr<const void>& storage) {
    switch (entry.Kind) {
        case AssetKind::Text: return std::make_shared<TextAsset>(entry.Name, Copy(entry.Data));
        case AssetKind::Texture:
            return std::make_shared<TextureAsset>(entry.Name, static_cast<int>(entry.Width),
                                                  static_cast<int>(entry.Height), Copy(entry.Data),
                                                  entry.PixelsPerUnit, entry.PivotX, entry.PivotY);
        // The clip gets the bytes in place and a share of the storage, so it can outlive the
        // bundle without a copy.
        case AssetKind::Audio: return std::make_shared<AudioClip>(entry.Name, entry.LengthSeconds, entry.Data, storage);
        case AssetKind::Video: return std::make_shared<VideoClip>(entry.Name, Copy(entry.Data));
        case AssetKind::Template: return std::make_shared<TemplateAsset>(entry.Name, entry.Data);
        case AssetKind::Font: return std::make_shared<FontAsset>(entry.Name, Copy(entry.Data));
    }
    return nullptr;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::shared_ptr<const void> storage, std::vector<BundleEntry> entries)
    : name_(std::move(name)), storage_(std::move(storage)) {
    for (auto& entry : entries) {
        // The key is a separate copy because the entry, with its own Name, is moved into the map
        // in the next statement; Make still reads that Name later.
        std::string key = entry.Name;
        entries_.emplace(std::move(key), std::move(entry));
    }
}

AssetBundle::~AssetBundle() { Forget(this); }

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const void> storage, std::span<const std::uint8_t> bytes,
                                             std::string name) {
    try {
        auto entries = BundleContainer::Read(bytes);
        std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(storage), std::move(entries)));
        // The list holds a weak reference, so being listed doesn't keep a bundle open; the
        // caller's pointer does.
        OpenBundles().push_back(bundle);
        return bundle;
    } catch (const Exception& error) {
        Debug::LogError("Unable to open asset bundle " + name + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint32_t /*crc*/,
                                                       std::uint64_t offset) {
    // Mapped, not read: a bundle of music is megabytes, of which the start-up touches only the entry table.
    auto file = MappedFile::Open(path);
    if (!file) {
        Debug::LogError("Unable to open archive file: " + path);
        return nullptr;
    }
    const std::span<const std::uint8_t> whole = file->bytes();
    // Checked before subspan, which has undefined behaviour for an offset past the end. An offset
    // equal to the size passes and leaves an empty span, which Read then refuses.
    if (whole.size() < offset) {
        Debug::LogError("Asset bundle file shorter than its read offset: " + path);
        return nullptr;
    }
    // The bundle is named after the last path component: "data/music.bundle" gives "music.bundle",
    // and a path without a slash is used whole.
    const std::size_t slash = path.find_last_of('/');
    return Open(std::move(file), whole.subspan(static_cast<std::size_t>(offset)),
                slash == std::string::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // The view has to be taken before held is moved from. It stays valid afterwards, since moving
    // the shared pointer leaves the vector where it is.
    const std::span<const std::uint8_t> view = *held;
    return Open(std::move(held), view, std::move(name));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& weak : OpenBundles())
        if (auto bundle = weak.lock(); bundle && bundle->IsLoaded()) out.push_back(std::move(bundle));
    return out;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return loaded_ && entries_.find(assetName) != entries_.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!loaded_) return names;
    for (auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

// The entry is checked against the request before the cache is consulted, so a cached text asset
// is still refused when asked for as a sprite.
std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetRequest request) {
    if (!loaded_) return nullptr;
    auto entry = entries_.find(assetName);
    if (entry == entries_.end() || !Answers(entry->second.Kind, request)) return nullptr;
    auto cached = loaded_assets_.find(assetName);
    // An asset that was unloaded while still in the cache is not handed out again; a fresh one is
    // built from the entry and takes its place.
    if (cached != loaded_assets_.end() && cached->second->IsLoaded()) return cached->second;
    std::shared_ptr<Asset> asset;
    try {
        asset = Make(entry->second, storage_);
    } catch (const Exception& error) {
        Debug::LogError("Unable to load asset " + std::string(assetName) + " from bundle " + name_ + ": " + error.what());
        // Nothing is cached on failure, so the next request for this name tries again.
        return nullptr;
    }
    if (cached != loaded_assets_.end())
        cached->second = asset;
    else
        loaded_assets_.emplace(std::string(assetName), asset);
    return asset;
}

// A second call does nothing. Without unloadAllLoadedObjects the assets merely leave the cache,
// and whoever holds one can go on using it.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    if (unloadAllLoadedObjects)
        for (auto& [name, asset] : loaded_assets_) asset->Unload();
    loaded_assets_.clear();
    entries_.clear();
    // Drops only the bundle's share. The mapped file or byte vector stays in memory while an audio
    // clip still holds it.
    storage_.reset();
    Forget(this);
}

void AssetBundle::UnloadUnusedAssets() {
    // Typed views share the asset's ownership, so a count of one means only this cache holds it.
    for (auto it = loaded_assets_.begin(); it != loaded_assets_.end();) {
        // An asset in use elsewhere is kept. One that is dropped here can be loaded again later,
        // because its entry remains.
        if (it->second.use_count() == 1) {
            it->second->Unload();
            it = loaded_assets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Matches by identity, not by name, and doesn't unload the asset. The result tells whether this
// bundle's cache held it.
bool AssetBundle::ForgetAsset(const Asset& asset) {
    for (auto it = loaded_assets_.begin(); it != loaded_assets_.end(); ++it) {
        if (it->second.get() == &asset) {
            loaded_assets_.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace plat::engine
