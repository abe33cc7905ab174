#include "app/ContentFonts.h"

#include <cstdint>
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
    const bool latin = plat::sdl::FontFiles::Load(
        *fonts, [](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            auto asset = ResourceManager::Instance().LoadAsset<plat::engine::FontAsset>(path);
            if (!asset) return std::nullopt;
            // The font set keeps its own copy, so the bundle's asset can go at once.
            const auto bytes = asset->FileBytes();
            std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
            ResourceManager::Instance().ReleaseAsset(asset, true);
            return copy;
        });
    if (!latin)
        plat::engine::Debug::LogWarning(std::string("no text font in the content (") + plat::sdl::FontFiles::Latin +
                                        "); texts will not be drawn");
    return fonts;
}

}  // namespace seekpix::app
