/*
 * Takes over the stored bytes and, on release, swaps them away so their capacity is freed too.
 */
#include "platform/engine/assets/TextAsset.h"

namespace plat::engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Asset(std::move(name), AssetKind::Text), bytes_(std::move(bytes)) {}

void TextAsset::ReleaseData() { std::vector<std::uint8_t>().swap(bytes_); }

}  // namespace plat::engine
