/*
 * Reads and writes the bundle container, and finds image sizes from PNG and JPEG headers. Read
 * walks the bytes through a ByteReader, and Write mirrors it field by field through a ByteWriter,
 * so a change to the layout has to be made in both. Each entry passes through the same Problem
 * check on either side, which is where the image headers are compared with the stored texture
 * size. Entries returned by Read only point into the input, so those bytes must outlive them.
 */
#include "platform/engine/assets/BundleContainer.h"

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/ByteReader.h"
#include "platform/engine/assets/ByteWriter.h"

namespace plat::engine {
namespace {

constexpr std::uint8_t Magic[4] = {'S', 'P', 'X', 'B'};
constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// A lower bound for any kind: texture and audio headers come on top, and the data itself may be
// empty.
constexpr std::size_t MinEntrySize = 1 + 2 + 1 + 4;  // kind, name length, one name byte, data length

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Bytes 4 to 7, between the two tags, hold the RIFF size and are not compared.
bool IsWav(std::span<const std::uint8_t> data) {
    return data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WAVE", 4) == 0;
}

// Why an entry is unacceptable, or nullptr. Shared by the reader and the writer so that the writer can
// never produce a file the reader refuses.
const char* Problem(const BundleEntry& entry) {
    if (!BundleContainer::IsValidEntryName(entry.Name)) return "bad asset name";
    switch (entry.Kind) {
        case AssetKind::Texture: {
            if (entry.Width == 0 || entry.Height == 0 || entry.Width > BundleContainer::MaxTextureSide ||
                entry.Height > BundleContainer::MaxTextureSide)
                return "texture size out of range";
            // The isfinite tests are needed besides the comparison: NaN <= 0 is false, so NaN
            // would otherwise pass.
            if (!std::isfinite(entry.PixelsPerUnit) || entry.PixelsPerUnit <= 0 || !std::isfinite(entry.PivotX) ||
                !std::isfinite(entry.PivotY))
                return "bad sprite data";
            // The stored size must match the image's own header, so code that uses Width and
            // Height can't disagree with the picture's header.
            std::uint32_t w = 0, h = 0;
            if (!BundleContainer::ReadImageSize(entry.Data, w, h)) return "texture data is not a PNG or JPEG file";
            if (w != entry.Width || h != entry.Height) return "texture size differs from its image header";
            return nullptr;
        }
        case AssetKind::Audio:
            if (!std::isfinite(entry.LengthSeconds) || entry.LengthSeconds < 0) return "bad audio length";
            if (!IsWav(entry.Data)) return "audio data is not a WAV file";
            return nullptr;
        case AssetKind::Text:
        case AssetKind::Video:
        case AssetKind::Template:
        case AssetKind::Font:
            return nullptr;
    }
    return "unknown kind";
}

}  // namespace

// Length is counted in bytes, not characters. Bytes from 0x80 up are accepted, so UTF-8 names
// pass, though their encoding isn't checked. Both kinds of slash are refused.
bool BundleContainer::IsValidEntryName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return true;
}

// The size is written only on success, so a failed call leaves width and height as they were and
// ReadImageSize can go on to try JPEG.
bool BundleContainer::ReadPngSize(std::span<const std::uint8_t> png, std::uint32_t& width, std::uint32_t& height) {
    // Signature, then the IHDR chunk: length 13, type "IHDR", width and height big-endian.
    if (png.size() < 24 || std::memcmp(png.data(), PngSignature, 8) != 0) return false;
    if (BigEndian32(png.data() + 8) != 13 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) return false;
    width = BigEndian32(png.data() + 16);
    height = BigEndian32(png.data() + 20);
    return true;
}

bool BundleContainer::ReadJpegSize(std::span<const std::uint8_t> jpeg, std::uint32_t& width, std::uint32_t& height) {
    // Start of image, then marker segments up to the first start-of-frame, whose header holds the height and
    // width (big-endian 16-bit, after the sample precision). Every segment length is checked against the data.
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return false;
    std::size_t at = 2;
    // Four bytes are the marker and its length field, the most that is read before the length is
    // known.
    while (at + 4 <= jpeg.size()) {
        if (jpeg[at] != 0xFF) return false;
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves on by one byte only, since the second 0xFF may itself be the start of the
            // marker.
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so anything below 2 is malformed
        // and the segment ends at 2 + length.
        const std::size_t length = (static_cast<std::size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size()) return false;
        // C4, C8 and CC lie in the same range but are not frame headers: they are Huffman tables,
        // a reserved marker and arithmetic coding conditioning.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Seven bytes cover the length, the precision, the height and the width. In FF C0 00
            // 11 08 04 38 07 80, the height is 0x0438 = 1080 and the width 0x0780 = 1920.
            if (length < 7) return false;
            height = (static_cast<std::uint32_t>(jpeg[at + 5]) << 8) | jpeg[at + 6];
            width = (static_cast<std::uint32_t>(jpeg[at + 7]) << 8) | jpeg[at + 8];
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan data before any frame
        at += 2 + length;
    }
    return false;
}

bool BundleContainer::ReadImageSize(std::span<const std::uint8_t> image, std::uint32_t& width, std::uint32_t& height) {
    return ReadPngSize(image, width, height) || ReadJpegSize(image, width, height);
}

std::vector<BundleEntry> BundleContainer::Read(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    auto magic = reader.ReadBytes(4);
    if (std::memcmp(magic.data(), Magic, 4) != 0) throw FormatException("not a bundle container");
    if (reader.ReadU16() != Version) throw FormatException("unsupported bundle container version");
    const std::uint32_t count = reader.ReadU32();
    // Refuses an impossible count before reserve allocates for it. With 80 bytes remaining, at
    // most 80 / 8 = 10 entries can follow.
    if (count > reader.Remaining() / MinEntrySize) throw FormatException("bundle entry count exceeds the data");

    std::vector<BundleEntry> entries;
    entries.reserve(count);
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        BundleEntry entry;
        auto kind = AssetKindFromByte(reader.ReadU8());
        if (!kind) throw FormatException("unknown asset kind in bundle");
        entry.Kind = *kind;
        entry.Name = reader.ReadShortString();
        if (entry.Kind == AssetKind::Texture) {
            entry.Width = reader.ReadU32();
            entry.Height = reader.ReadU32();
            entry.PixelsPerUnit = reader.ReadF32();
            entry.PivotX = reader.ReadF32();
            entry.PivotY = reader.ReadF32();
        } else if (entry.Kind == AssetKind::Audio) {
            entry.LengthSeconds = reader.ReadF32();
        }
        // The length is read first, then that many bytes are taken as a view, without copying.
        entry.Data = reader.ReadBytes(reader.ReadU32());
        if (const char* problem = Problem(entry)) throw FormatException(std::string("bundle entry: ") + problem);
        // AssetBundle keys its map by name, where a second entry of the same name would be
        // silently dropped.
        if (!names.insert(entry.Name).second) throw FormatException("bundle holds an asset name twice");
        entries.push_back(std::move(entry));
    }
    if (reader.Remaining() != 0) throw FormatException("bytes after the last bundle entry");
    return entries;
}

// Any refused entry throws before Take is reached, so the caller never receives a partial
// container.
std::vector<std::uint8_t> BundleContainer::Write(const std::vector<BundleEntry>& entries) {
    ByteWriter writer;
    writer.WriteBytes(Magic);
    writer.WriteU16(Version);
    writer.WriteU32(static_cast<std::uint32_t>(entries.size()));
    std::set<std::string, std::less<>> names;
    for (const BundleEntry& entry : entries) {
        if (const char* problem = Problem(entry))
            throw ArgumentException(std::string("bundle entry ") + entry.Name + ": " + problem);
        if (!names.insert(entry.Name).second) throw ArgumentException("asset name twice in one bundle: " + entry.Name);
        // The length field is 32 bits wide; a larger size would be cut short by the cast below.
        if (entry.Data.size() > 0xFFFFFFFFu) throw ArgumentException("asset too large: " + entry.Name);
        writer.WriteU8(static_cast<std::uint8_t>(entry.Kind));
        writer.WriteShortString(entry.Name);
        if (entry.Kind == AssetKind::Texture) {
            writer.WriteU32(entry.Width);
            writer.WriteU32(entry.Height);
            writer.WriteF32(entry.PixelsPerUnit);
            writer.WriteF32(entry.PivotX);
            writer.WriteF32(entry.PivotY);
        } else if (entry.Kind == AssetKind::Audio) {
            writer.WriteF32(entry.LengthSeconds);
        }
        writer.WriteU32(static_cast<std::uint32_t>(entry.Data.size()));
        writer.WriteBytes(entry.Data);
    }
    return writer.Take();
}

}  // namespace plat::engine
