#include "ui/helpers/SkeletonDataLoader.h"

#include <map>

#include "core/assets/ResourceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonJsonReader.h"

namespace seekpix {

namespace {

std::map<std::string, std::shared_ptr<const plat::skeleton::SkeletonData>>& Kept() {
    static std::map<std::string, std::shared_ptr<const plat::skeleton::SkeletonData>> kept;
    return kept;
}

}  // namespace

void SkeletonDataLoader::Install() {
    plat::skeleton::SkeletonComponent::RegisterType();
    plat::skeleton::SkeletonComponent::SetDataSource([](const std::string& path) { return Load(path); });
}

std::shared_ptr<const plat::skeleton::SkeletonData> SkeletonDataLoader::Load(const std::string& path) {
    if (const auto it = Kept().find(path); it != Kept().end()) return it->second;
    ResourceManager& resources = ResourceManager::Instance();
    const auto asset = resources.LoadAsset<plat::engine::TextAsset>(path);
    if (!asset) return nullptr;
    const std::string text = asset->text();
    // The description is parsed once and kept; the text asset may go back to the cache.
    resources.ReleaseAsset(asset, false);
    // Image parts name textures of the content; each is loaded once with its description and kept with it
    // (a reference held for the run). One that cannot be loaded is reported, and that part draws nothing.
    const auto resolveImage = [&resources, &path](const std::string& image) {
        std::shared_ptr<const plat::engine::Sprite> sprite = resources.LoadAsset<plat::engine::Sprite>(image);
        if (!sprite || !sprite->texture) plat::engine::Debug::LogError(MissingImageText + image + " (" + path + ")");
        return sprite;
    };
    try {
        auto data = plat::skeleton::SkeletonJsonReader::Read(text, path, resolveImage);
        Kept()[path] = data;
        return data;
    } catch (const plat::engine::FormatException& error) {
        plat::engine::Debug::LogError(UnusableText + path + ": " + error.what());
        return nullptr;
    }
}

void SkeletonDataLoader::Clear() { Kept().clear(); }

}  // namespace seekpix
