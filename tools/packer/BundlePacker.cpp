/*
 * Works in two phases with one gate between them. The first walks the listing lines, reads and
 * describes each source, and sorts the accepted ones into bundle entries and manifest rows while
 * problems pile up in the result; bundle names and dependencies are checked once all lines are
 * known. Only when no error was found are the bundle files built, and the manifest bundle after
 * them. The buffers read in the first phase have to outlive the second, as the entries are written
 * from them.
 */
#include "tools/packer/BundlePacker.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/assets/BundleFileWriter.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/assets/AssetKind.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/engine/assets/BundleEntry.h"
#include "platform/engine/assets/WavHeader.h"

namespace seekpix::packer {
namespace {

using plat::engine::AssetKind;
using plat::engine::BundleEntry;

// False for a missing path, a directory or a read error, without throwing; an empty file is a
// success with no bytes. The regular-file test comes first because some platforms let a directory
// be opened as a stream.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Fills the kind-specific fields of an entry from its source bytes; an error text when the source is not of
// its kind.
std::string Describe(BundleEntry& entry, const std::vector<std::uint8_t>& bytes) {
    switch (entry.Kind) {
        case AssetKind::Texture:
            // Width and Height are filled by this call, so the range test has to follow it. A side
            // of exactly MaxTextureSide passes, one pixel more fails.
            if (!plat::engine::BundleContainer::ReadImageSize(bytes, entry.Width, entry.Height))
                return "texture source is not a PNG or JPEG file";
            if (entry.Width == 0 || entry.Height == 0 || entry.Width > plat::engine::BundleContainer::MaxTextureSide ||
                entry.Height > plat::engine::BundleContainer::MaxTextureSide)
                return "texture size out of range";
            return {};
        case AssetKind::Audio: {
            auto header = plat::engine::WavHeader::Read(bytes);
            if (!header) return "audio source is not a WAV file";
            entry.LengthSeconds = static_cast<float>(header->LengthSeconds());
            return {};
        }
        case AssetKind::Template:
            // Parsed only to prove that it can be; the result is dropped and the bundle gets the
            // source bytes as they are.
            try {
                plat::engine::ObjectTemplate::Parse(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            } catch (const plat::engine::Exception& error) {
                return std::string("template source is not an object template: ") + error.what();
            }
            return {};
        // The content of these two is not looked into, only an empty file is refused. Text may
        // even be empty.
        case AssetKind::Video:
        case AssetKind::Font:
            if (bytes.empty()) return "empty source file";
            return {};
        case AssetKind::Text:
            return {};
    }
    return "unknown kind";
}

// Leaves a file with equal content untouched, so its modification time stays. bytes must be the
// Build result for the same name and entries: it serves only for the comparison, while Write works
// from the entries. The path is recorded either way, so WrittenFiles also lists bundles that did
// not need rewriting.
void WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string_view name,
                    const std::vector<BundleEntry>& entries, PackResult& result) {
    std::vector<std::uint8_t> existing;
    if (!ReadFile(path, existing) || existing != bytes) BundleFileWriter::Write(path, name, entries);
    result.WrittenFiles.push_back(path);
}

}  // namespace

PackResult BundlePacker::Pack(const std::vector<ListingLine>& lines, const std::string& outputFolder) {
    PackResult result;
    auto fail = [&](const ListingLine& line, const std::string& message) {
        result.Errors.push_back(line.Origin + ": " + line.AssetPath + ": " + message);
    };

    // Bundles in name order, each with its entries in listing order; the source bytes stay alive here.
    std::map<std::string, std::vector<BundleEntry>> bundles;
    // Held until Pack returns, beyond the last write. Each buffer sits behind a pointer, so its
    // vector keeps its address when sources grows.
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> sources;
    std::unordered_map<std::uint32_t, const ListingLine*> pathKeys;
    std::map<std::string, std::set<std::string>> namesInBundle;
    AssetBase manifest;

    for (const ListingLine& line : lines) {
        const auto kind = plat::engine::AssetKindFromName(line.Kind);
        // No continue here, so the path, names and source of a line with an unknown kind are still
        // checked and one run shows more of its problems. The line is dropped later, before
        // Describe needs the kind.
        if (!kind) fail(line, "unknown kind \"" + line.Kind + "\"");
        if (!BundlePathConfig::IsValidAssetPath(line.AssetPath)) {
            fail(line, "not a path the game can request (relative, '/'-separated [A-Za-z0-9._-] segments)");
            continue;
        }
        const std::uint32_t key = Crc32::Compute(line.AssetPath);
        // try_emplace keeps the first line of a key, and later ones are reported against it: the
        // same path is a duplicate, another path with an equal CRC a collision. The first line
        // keeps its claim even if a check further down rejects it.
        if (auto [found, added] = pathKeys.try_emplace(key, &line); !added) {
            if (found->second->AssetPath == line.AssetPath)
                fail(line, "listed twice (first at " + found->second->Origin + ")");
            else
                fail(line, "CRC collision with " + found->second->AssetPath + " (" + found->second->Origin + ")");
            continue;
        }
        // The manifest's own name is reserved, because that bundle is built below and not from
        // listing lines.
        if (!BundlePathConfig::IsValidBundleName(line.BundleName) ||
            line.BundleName == BundlePathConfig::ManifestBundleName) {
            fail(line, "bad bundle name \"" + line.BundleName + "\" (a plain lower-case file name)");
            continue;
        }
        // a/x.png and b/x.png are both x.png: they clash within one bundle but may live in two.
        const std::string assetName(BundlePathConfig::AssetNameOf(line.AssetPath));
        if (!namesInBundle[line.BundleName].insert(assetName).second) {
            fail(line, "bundle " + line.BundleName + " already holds an asset named " + assetName);
            continue;
        }
        // Recorded before the read, so a missing file is in the list as well.
        result.SourceFiles.push_back(line.SourceFile);
        auto bytes = std::make_unique<std::vector<std::uint8_t>>();
        if (!ReadFile(line.SourceFile, *bytes)) {
            fail(line, "missing source file " + line.SourceFile);
            continue;
        }
        if (!kind) continue;
        BundleEntry entry;
        entry.Kind = *kind;
        entry.Name = assetName;
        if (const std::string problem = Describe(entry, *bytes); !problem.empty()) {
            fail(line, problem + " (" + line.SourceFile + ")");
            continue;
        }
        // Has to come before the move, after which bytes is null.
        entry.Data = *bytes;
        sources.push_back(std::move(bytes));
        bundles[line.BundleName].push_back(std::move(entry));
        // Reached only by lines that passed every test of this loop, so each manifest row has its
        // entry in bundles.
        manifest.ABbaseList.push_back(ABBase{line.AssetPath, key, line.BundleName, assetName, line.Dependencies});
    }

    // Dependencies name bundles that exist; bundle names do not collide (the bundle table is keyed by CRC).
    std::unordered_map<std::uint32_t, std::string> bundleKeys{
        {Crc32::Compute(BundlePathConfig::ManifestBundleName), std::string(BundlePathConfig::ManifestBundleName)}};
    // The names in the map all differ, so a refused insert is a true CRC clash, with the
    // manifest's name or an earlier bundle.
    for (const auto& [name, entries] : bundles)
        if (auto [found, added] = bundleKeys.try_emplace(Crc32::Compute(name), name); !added)
            result.Errors.push_back("bundle names " + found->second + " and " + name + " have the same CRC");
    // Needs a pass of its own, since a line may depend on a bundle that a later line is the first
    // to fill. bundles holds only names with an accepted entry, so depending on a bundle whose
    // lines all failed is reported too.
    for (const ListingLine& line : lines) {
        for (const std::string& dependency : line.Dependencies) {
            if (dependency == line.BundleName)
                fail(line, "bundle " + dependency + " depends on itself");
            else if (!bundles.contains(dependency))
                fail(line, "dependency " + dependency + " is not a bundle of any listing");
        }
    }
    // Up to here nothing on disk has been changed.
    if (!result.Errors.empty()) return result;

    std::error_code error;
    std::filesystem::create_directories(outputFolder, error);
    try {
        for (const auto& [name, entries] : bundles) {
            const std::string path = outputFolder + "/" + name;
            WriteIfChanged(path, BundleFileWriter::Build(name, entries), name, entries, result);
        }
        // Comes after all bundles, so an exception from one of them leaves the previous manifest
        // in place. Bundles already written stay, and the error in the result marks the run as
        // failed.
        const auto manifestBytes = ManifestCodec::Write(manifest);
        BundleEntry manifestEntry;
        manifestEntry.Kind = AssetKind::Text;
        manifestEntry.Name = std::string(BundlePathConfig::ManifestAssetName);
        manifestEntry.Data = manifestBytes;
        const std::vector<BundleEntry> manifestEntries{manifestEntry};
        // Joined with no slash in between, unlike the bundle paths above.
        const std::string manifestPath = outputFolder + std::string(BundlePathConfig::ManifestBundleRelativePath);
        WriteIfChanged(manifestPath, BundleFileWriter::Build(BundlePathConfig::ManifestBundleName, manifestEntries),
                       BundlePathConfig::ManifestBundleName, manifestEntries, result);
    } catch (const plat::engine::Exception& e) {
        result.Errors.push_back(std::string("cannot write the bundles: ") + e.what());
    }
    return result;
}

}  // namespace seekpix::packer
