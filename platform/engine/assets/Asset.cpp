#include "platform/engine/assets/Asset.h"

#include <atomic>

namespace plat::engine {
namespace {

// Assets take even ids counting up, so they never meet the ids other engine objects take from their own
// counters as long as those stay odd or negative; 0 stays free for "no object".
std::atomic<int> nextAssetId{2};

}  // namespace

Asset::Asset(std::string name) : instanceId_(nextAssetId.fetch_add(2)), name_(std::move(name)) {}

void Asset::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    ReleaseData();
}

}  // namespace plat::engine
