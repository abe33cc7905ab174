#include "core/assets/ManifestCodec.h"

#include <cstring>

#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/engine/assets/ByteReader.h"
#include "platform/engine/assets/ByteWriter.h"

namespace seekpix {
namespace {

constexpr std::uint8_t Magic[4] = {'S', 'P', 'X', 'M'};
// Path, CRC, ABName, AssetName with one byte each, dependency count.
constexpr std::size_t MinEntrySize = 3 + 4 + 3 + 3 + 2;

const char* Problem(const ABBase& entry) {
    if (!BundlePathConfig::IsValidAssetPath(entry.Path)) return "an asset path the game cannot request";
    if (entry.CRC != Crc32::Compute(entry.Path)) return "a key that is not the CRC of its path";
    if (!BundlePathConfig::IsValidBundleName(entry.ABName)) return "a bad bundle name";
    if (!plat::engine::BundleContainer::IsValidEntryName(entry.AssetName)) return "a bad asset name";
    if (entry.ABDependencies.size() > 0xFFFF) return "too many dependencies";
    for (auto& dependency : entry.ABDependencies)
        if (!BundlePathConfig::IsValidBundleName(dependency)) return "a bad dependency bundle name";
    return nullptr;
}

}  // namespace

AssetBase ManifestCodec::Read(std::span<const std::uint8_t> bytes) {
    plat::engine::ByteReader reader(bytes);
    if (std::memcmp(reader.ReadBytes(4).data(), Magic, 4) != 0)
        throw plat::engine::FormatException("not an asset manifest");
    if (reader.ReadU16() != Version) throw plat::engine::FormatException("unsupported asset manifest version");
    const std::uint32_t count = reader.ReadU32();
    if (count > reader.Remaining() / MinEntrySize)
        throw plat::engine::FormatException("manifest entry count exceeds the data");

    AssetBase manifest;
    manifest.ABbaseList.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ABBase entry;
        entry.Path = reader.ReadShortString();
        entry.CRC = reader.ReadU32();
        entry.ABName = reader.ReadShortString();
        entry.AssetName = reader.ReadShortString();
        const std::uint16_t dependencies = reader.ReadU16();
        if (dependencies > reader.Remaining() / 2)
            throw plat::engine::FormatException("manifest dependency count exceeds the data");
        entry.ABDependencies.reserve(dependencies);
        for (std::uint16_t d = 0; d < dependencies; ++d) entry.ABDependencies.push_back(reader.ReadShortString());
        if (const char* problem = Problem(entry))
            throw plat::engine::FormatException(std::string("manifest entry with ") + problem);
        manifest.ABbaseList.push_back(std::move(entry));
    }
    if (reader.Remaining() != 0) throw plat::engine::FormatException("bytes after the last manifest entry");
    return manifest;
}

std::vector<std::uint8_t> ManifestCodec::Write(const AssetBase& manifest) {
    plat::engine::ByteWriter writer;
    writer.WriteBytes(Magic);
    writer.WriteU16(Version);
    writer.WriteU32(static_cast<std::uint32_t>(manifest.ABbaseList.size()));
    for (const ABBase& entry : manifest.ABbaseList) {
        if (const char* problem = Problem(entry))
            throw plat::engine::ArgumentException("manifest entry " + entry.Path + " with " + problem);
        writer.WriteShortString(entry.Path);
        writer.WriteU32(entry.CRC);
        writer.WriteShortString(entry.ABName);
        writer.WriteShortString(entry.AssetName);
        writer.WriteU16(static_cast<std::uint16_t>(entry.ABDependencies.size()));
        for (auto& dependency : entry.ABDependencies) writer.WriteShortString(dependency);
    }
    return writer.Take();
}

}  // namespace seekpix
