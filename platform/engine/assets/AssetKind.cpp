/*
 * Translates asset kinds to and from their names and stored byte values, with one table serving
 * all three lookups.
 */
#include "platform/engine/assets/AssetKind.h"

#include <array>
#include <utility>

namespace plat::engine {
namespace {

constexpr std::array<std::pair<AssetKind, std::string_view>, 6> Names{{
    {AssetKind::Text, "text"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Video, "video"},
    {AssetKind::Template, "template"},
    {AssetKind::Font, "font"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (auto& [k, name] : Names)
        if (k == kind) return name;
    return "unknown";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (auto& [kind, n] : Names)
        if (n == name) return kind;
    return std::nullopt;
}

// Goes through the table instead of casting, so a byte that is no known kind, such as 0 or 7,
// gives nullopt rather than an invalid enum value.
std::optional<AssetKind> AssetKindFromByte(std::uint8_t value) {
    for (auto& [kind, n] : Names)
        if (static_cast<std::uint8_t>(kind) == value) return kind;
    return std::nullopt;
}

}  // namespace plat::engine
