#include "app/ContentFonts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/ResourceManager.h"
#include "platform/backend/sdl/FontFiles.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/FontAsset.h"

namespace seekpix::app {

std::unique_ptr<plat::sdl::FontSet> ContentFonts::Load() {
    BundlePathConfig::SetStreamingAssetsPath(plat::engine::Application::streamingAssetsPath());
    AssetBundleManager::Instance().Init();

    auto fonts = std::make_unique<plat::sdl::FontSet>();
    // The faces share one bundle. Each asset holds a reference to it until every face is read, so the bundle
    // is opened and read once; releasing each face at once would unload the bundle and read it again for
    // the next one.
    std::vector<std::shared_ptr<plat::engine::FontAsset>> held;
    const bool latin = plat::sdl::FontFiles::Load(
        *fonts, [&held](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            auto asset = ResourceManager::Instance().LoadAsset<plat::engine::FontAsset>(path);
            if (!asset) return std::nullopt;
            // The font set keeps its own copy, so the bundle's asset can go once all are read.
            const auto bytes = asset->FileBytes();
            held.push_back(std::move(asset));
            return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        });
    for (const auto& asset : held) ResourceManager::Instance().ReleaseAsset(asset, true);
    if (!latin)
        plat::engine::Debug::LogWarning(std::string("no text font in the content (") + plat::sdl::FontFiles::Latin +
                                        "); texts will not be drawn");
    return fonts;
}

}  // namespace seekpix::app
