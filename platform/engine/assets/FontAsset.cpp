/*
 * Takes over a font file's bytes and frees them, capacity included, by swapping with an empty
 * vector.
 */
#include "platform/engine/assets/FontAsset.h"

namespace plat::engine {

FontAsset::FontAsset(std::string name, std::vector<std::uint8_t> file)
    : Asset(std::move(name), AssetKind::Font), file_(std::move(file)) {}

void FontAsset::ReleaseData() { std::vector<std::uint8_t>().swap(file_); }

}  // namespace plat::engine
