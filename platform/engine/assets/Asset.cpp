/*
 * Gives each new asset its id, and releases its data no more than once however often Unload is
 * called.
 */
#include "platform/engine/assets/Asset.h"

#include <atomic>

namespace plat::engine {
namespace {

std::atomic<int> nextAssetId{-1};

}  // namespace

Asset::Asset(std::string name, AssetKind kind)
    : instanceId_(nextAssetId.fetch_sub(1)), name_(std::move(name)), kind_(kind) {}

void Asset::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    ReleaseData();
}

}  // namespace plat::engine
