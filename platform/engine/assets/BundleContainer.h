#pragma once
// The bundle container: the bytes that follow a bundle file's read-offset prefix.
//
//   "SPXB"  u16 version (1)  u32 entry count
//   per entry: u8 kind, u16 name length + name, kind header, u32 data length + data
//     texture header: u32 width, u32 height, f32 pixels per unit, f32 pivot x, f32 pivot y
//     audio header:   f32 length in seconds
//   nothing after the last entry
//
// All numbers little-endian. The reader is strict: it refuses anything it did not write, so a damaged or
// hostile file is rejected as a whole rather than half-read.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/assets/BundleEntry.h"

namespace plat::engine {

class BundleContainer {
public:
    static constexpr std::uint16_t Version = 1;
    static constexpr std::uint32_t MaxTextureSide = 16384;

    // Throws FormatException (or EndOfDataException) for anything malformed: wrong magic or version, an
    // unknown kind, an empty or repeated name, a name with '/' or a control character, a length past the
    // end, a texture whose PNG header disagrees with its size, an audio entry that is not a WAV file, a
    // negative or non-finite number, or trailing bytes.
    static std::vector<BundleEntry> Read(std::span<const std::uint8_t> bytes);
    // Throws ArgumentException for entries the reader would refuse.
    static std::vector<std::uint8_t> Write(const std::vector<BundleEntry>& entries);

    // Width and height from a PNG file's header, when the bytes start like a PNG file.
    static bool ReadPngSize(std::span<const std::uint8_t> png, std::uint32_t& width, std::uint32_t& height);
    // Photographs (level and story pictures) travel as JPEG: a fifth of a PNG's size for the same look.
    static bool ReadJpegSize(std::span<const std::uint8_t> jpeg, std::uint32_t& width, std::uint32_t& height);
    // A texture's size from its PNG or JPEG header.
    static bool ReadImageSize(std::span<const std::uint8_t> image, std::uint32_t& width, std::uint32_t& height);
    static bool IsValidEntryName(std::string_view name);
};

}  // namespace plat::engine
