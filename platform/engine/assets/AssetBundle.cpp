#include "platform/engine/assets/AssetBundle.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/engine/assets/ObjectTemplate.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/VideoClip.h"

namespace plat::engine {
namespace {

// Open bundles, for GetAllLoadedAssetBundles and the unused-asset collection. Main thread only.
std::vector<std::weak_ptr<AssetBundle>>& OpenBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}

void Forget(const AssetBundle* bundle) {
    auto& open = OpenBundles();
    std::erase_if(open, [bundle](const std::weak_ptr<AssetBundle>& weak) {
        auto locked = weak.lock();
        return !locked || locked.get() == bundle;
    });
}

std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> data) { return {data.begin(), data.end()}; }

bool Answers(AssetKind kind, AssetRequest request) {
    switch (request) {
        case AssetRequest::Any: return true;
        case AssetRequest::Text: return kind == AssetKind::Text;
        case AssetRequest::Texture2D:
        case AssetRequest::Sprite: return kind == AssetKind::Texture;
        case AssetRequest::Audio: return kind == AssetKind::Audio;
        case AssetRequest::Video: return kind == AssetKind::Video;
        case AssetRequest::Template: return kind == AssetKind::Template;
    }
    return false;
}

std::shared_ptr<Asset> MakePrimary(const BundleEntry& entry) {
    switch (entry.Kind) {
        case AssetKind::Text: return std::make_shared<TextAsset>(entry.Name, Copy(entry.Data));
        case AssetKind::Texture:
            return std::make_shared<Texture2D>(entry.Name, static_cast<int>(entry.Width),
                                               static_cast<int>(entry.Height), Copy(entry.Data));
        case AssetKind::Audio: return std::make_shared<AudioClip>(entry.Name, entry.LengthSeconds, Copy(entry.Data));
        case AssetKind::Video: return std::make_shared<VideoClip>(entry.Name, Copy(entry.Data));
        case AssetKind::Template: return std::make_shared<ObjectTemplate>(entry.Name, ObjectTemplate::Parse(entry.Data));
    }
    return nullptr;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::uint8_t> bytes, std::vector<BundleEntry> entries)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
    for (auto& entry : entries) {
        std::string key = entry.Name;
        entries_.emplace(std::move(key), std::move(entry));
    }
}

AssetBundle::~AssetBundle() { Forget(this); }

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> bytes, std::string name) {
    try {
        // Entries point into bytes; the vector's buffer moves with it into the bundle unchanged.
        auto entries = BundleContainer::Read(bytes);
        std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(bytes), std::move(entries)));
        OpenBundles().push_back(bundle);
        return bundle;
    } catch (const Exception& error) {
        Debug::LogError("Unable to open asset bundle " + name + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint32_t /*crc*/,
                                                       std::uint64_t offset) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Debug::LogError("Unable to open archive file: " + path);
        return nullptr;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) < offset) {
        Debug::LogError("Asset bundle file shorter than its read offset: " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(static_cast<std::uint64_t>(size) - offset));
    in.seekg(static_cast<std::streamoff>(offset));
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Debug::LogError("Unable to read asset bundle file: " + path);
        return nullptr;
    }
    const std::size_t slash = path.find_last_of('/');
    return Open(std::move(bytes), slash == std::string::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    return Open(std::move(bytes), std::move(name));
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

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetRequest request) {
    if (!loaded_) return nullptr;
    auto entry = entries_.find(assetName);
    if (entry == entries_.end() || !Answers(entry->second.Kind, request)) return nullptr;

    auto slot = loaded_assets_.find(assetName);
    if (slot == loaded_assets_.end()) slot = loaded_assets_.emplace(std::string(assetName), Loaded{}).first;
    Loaded& loaded = slot->second;
    try {
        if (!loaded.primary || !loaded.primary->IsLoaded()) loaded.primary = MakePrimary(entry->second);
    } catch (const Exception& error) {
        Debug::LogError("Unable to load asset " + std::string(assetName) + " from bundle " + name_ + ": " + error.what());
        loaded_assets_.erase(slot);
        return nullptr;
    }
    if (request != AssetRequest::Sprite) return loaded.primary;
    if (!loaded.sprite || !loaded.sprite->IsLoaded()) {
        const BundleEntry& e = entry->second;
        loaded.sprite = std::make_shared<Sprite>(e.Name, std::static_pointer_cast<Texture2D>(loaded.primary),
                                                 e.PixelsPerUnit, e.PivotX, e.PivotY);
    }
    return loaded.sprite;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    if (unloadAllLoadedObjects) {
        for (auto& [name, loaded] : loaded_assets_) {
            if (loaded.sprite) loaded.sprite->Unload();
            if (loaded.primary) loaded.primary->Unload();
        }
    }
    loaded_assets_.clear();
    entries_.clear();
    std::vector<std::uint8_t>().swap(bytes_);
    Forget(this);
}

void AssetBundle::UnloadUnusedAssets() {
    for (auto it = loaded_assets_.begin(); it != loaded_assets_.end();) {
        Loaded& loaded = it->second;
        // The sprite first: it holds its texture, so the texture is unused only once the sprite is gone.
        if (loaded.sprite && loaded.sprite.use_count() == 1) {
            loaded.sprite->Unload();
            loaded.sprite.reset();
        }
        if (loaded.primary && !loaded.sprite && loaded.primary.use_count() == 1) {
            loaded.primary->Unload();
            loaded.primary.reset();
        }
        if (!loaded.primary && !loaded.sprite)
            it = loaded_assets_.erase(it);
        else
            ++it;
    }
}

bool AssetBundle::ForgetAsset(const Asset& asset) {
    for (auto it = loaded_assets_.begin(); it != loaded_assets_.end(); ++it) {
        Loaded& loaded = it->second;
        if (loaded.primary.get() == &asset || loaded.sprite.get() == &asset) {
            if (loaded.sprite.get() == &asset)
                loaded.sprite.reset();
            else
                loaded_assets_.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace plat::engine
