#include "platform/toolkit/TextureRef.h"

#include "platform/toolkit/IAssetSource.h"

namespace plat::toolkit {

std::optional<std::vector<std::uint8_t>> TextureRef::LoadBytes() const {
    if (!source || assetName.empty()) return std::nullopt;
    return source->Load(assetName);
}

}  // namespace plat::toolkit
