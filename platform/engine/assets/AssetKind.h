#pragma once
// The kinds of asset a bundle can hold. The numbers are stored in bundle files: never renumber them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat::engine {

enum class AssetKind : std::uint8_t { Text = 1, Texture = 2, Audio = 3, Video = 4, Template = 5, Font = 6 };

// "text", "texture", "audio", "video", "template", "font": the kind names of content listings.
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
std::optional<AssetKind> AssetKindFromByte(std::uint8_t value);

}  // namespace plat::engine
