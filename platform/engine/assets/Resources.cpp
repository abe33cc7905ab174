/*
 * Applies unloading across the open bundles; a null asset is ignored.
 */
#include "platform/engine/assets/Resources.h"

#include "platform/engine/assets/AssetBundle.h"

namespace plat::engine {

void Resources::UnloadUnusedAssets() {
    for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->UnloadUnusedAssets();
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->ForgetAsset(*asset)) break;
    // Reached whether or not a bundle knew the asset, so one outside every cache is unloaded too.
    asset->Unload();
}

}  // namespace plat::engine
