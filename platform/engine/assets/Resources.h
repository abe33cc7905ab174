#pragma once
// The engine's asset unloading: one asset on request, or every loaded asset that nothing holds any more.
#include <memory>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class Resources {
public:
    // Unloads every asset of every open bundle that no holder outside the bundle keeps.
    static void UnloadUnusedAssets();
    // Unloads the asset (holders then see IsLoaded() false) and drops it from its bundle's cache, so a
    // later load of the same name makes a fresh one.
    static void UnloadAsset(const std::shared_ptr<Asset>& asset);
};

}  // namespace plat::engine
