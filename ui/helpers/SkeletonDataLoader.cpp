#include "ui/helpers/SkeletonDataLoader.h"

#include <map>

#include "core/assets/ResourceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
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
    try {
        auto data = plat::skeleton::SkeletonJsonReader::Read(text, path);
        Kept()[path] = data;
        return data;
    } catch (const plat::engine::FormatException& error) {
        plat::engine::Debug::LogError(UnusableText + path + ": " + error.what());
        return nullptr;
    }
}

void SkeletonDataLoader::Clear() { Kept().clear(); }

}  // namespace seekpix
