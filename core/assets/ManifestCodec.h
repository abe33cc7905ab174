#pragma once
// The manifest's stored form: a fixed schema read field by field, never a general object deserializer, so
// a manifest can only ever produce AssetBase records.
//
//   "SPXM"  u16 version (1)  u32 entry count
//   per entry: Path, u32 CRC, ABName, AssetName, u16 dependency count, dependencies
//   (texts are u16 length + UTF-8; numbers little-endian; nothing after the last entry)
//
// The reader refuses an entry whose CRC is not that of its path, whose path is not one the game can ask for,
// or whose bundle or dependency names are not plain bundle file names. Entries repeating a key are passed on;
// the bundle manager decides which one counts.
#include <cstdint>
#include <span>
#include <vector>

#include "core/assets/AssetBase.h"

namespace seekpix {

class ManifestCodec {
public:
    static constexpr std::uint16_t Version = 1;

    // Throws plat::engine::FormatException or EndOfDataException for malformed bytes.
    static AssetBase Read(std::span<const std::uint8_t> bytes);
    // Throws plat::engine::ArgumentException for records the reader would refuse.
    static std::vector<std::uint8_t> Write(const AssetBase& manifest);
};

}  // namespace seekpix
