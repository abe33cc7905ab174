#pragma once
// A font file (TrueType or OpenType) from a bundle, as stored; the text renderer opens it from memory.
#include "platform/engine/assets/FileAsset.h"

namespace plat::engine {

class FontAsset : public FileAsset {
public:
    FontAsset(std::string name, std::vector<std::uint8_t> file)
        : FileAsset(std::move(name), AssetKind::Font, std::move(file)) {}
};

}  // namespace plat::engine
