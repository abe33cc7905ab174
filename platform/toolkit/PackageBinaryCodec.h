#pragma once
// The binary compiled form of a package description, which the game loads: the same description as the JSON
// form (PackageReader, PackageWriter), read without a text parser. The layout:
//   magic "SPXUIPK" 0x1a, version (u16), payload length (u32), Adler-32 of the payload (u32), payload
// and the payload holds every member of every item in the declaration order of PackageDescription.h:
// numbers little-endian (f32, i32), booleans one byte 0 or 1, enumerations one byte (their index in the
// schema's name table), texts and lists u16-counted. Everything of every child is written whatever its kind,
// so a description reads back exactly as it was written.
//
// Input is outside data: a wrong magic, version, length or checksum, a cut-short or over-long payload, a value
// out of the schema's ranges (the same as the JSON reader's) and every rule of PackageChecks raise
// FormatException naming the place; nothing is read outside the bytes given, and no count asks for more
// entries than the remaining bytes could hold.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit {

class PackageBinaryCodec {
public:
    static constexpr std::uint8_t kMagic[8] = {'S', 'P', 'X', 'U', 'I', 'P', 'K', 0x1a};
    static constexpr std::uint16_t kVersion = 2;
    static constexpr std::size_t kHeaderSize = 8 + 2 + 4 + 4;

    // Whether the bytes begin with the binary form's magic (a JSON description begins with text).
    static bool IsBinary(std::span<const std::uint8_t> bytes);

    // Throws FormatException for a description the readers would refuse (a text or list too long for its
    // count, or a broken rule of PackageChecks), so that nothing is written that cannot be read back.
    static std::vector<std::uint8_t> Write(const PackageDescription& description);
    static PackageDescription Read(std::span<const std::uint8_t> bytes);

    // Adler-32 (RFC 1950) of the bytes: the payload's checksum.
    static std::uint32_t Checksum(std::span<const std::uint8_t> bytes);
};

}  // namespace plat::toolkit
