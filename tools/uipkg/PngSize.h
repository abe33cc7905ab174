#pragma once
// Width and height of a PNG file, read from its header; nothing for bytes that are not a PNG.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace uipkg {

std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes);

}  // namespace uipkg
