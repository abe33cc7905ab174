/*
 * Turns a folder of JSON package sources into binary descriptions, copied resources and an
 * optional tab-separated listing. CompileFolder drives the run: each source goes through Read,
 * then a round-trip check of its binary form, then to disk, followed by the files its items name.
 * Read edits the JSON tree first, filling in defaults, image sizes and ids, and then hands the
 * text to the toolkit's reader, which does the schema checking. The listing text and the set of
 * copied names are shared by all packages of one run; nothing is kept between runs.
 */
#include "tools/uipkg/PackageSourceCompiler.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/PackageWriter.h"
#include "platform/toolkit/UIPackage.h"

namespace uipkg {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kSourceSuffix = ".package.json";

// Binary mode keeps the bytes exact, which the PNG header check relies on. An empty file gives an
// empty vector, not an error.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw plat::engine::IOException("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text)) throw plat::engine::IOException("cannot write " + path.string());
}

// Replaces an item name by its id; ids, "ui://" addresses and empty values stay as they are.
void ResolveName(json& holder, const char* key, const std::map<std::string, std::string>& idByName) {
    // A missing key or a value of another type is left in the tree for the reader to judge.
    if (!holder.is_object() || !holder.contains(key) || !holder[key].is_string()) return;
    const std::string value = holder[key].get<std::string>();
    if (value.empty() || value.rfind("ui://", 0) == 0) return;
    // Names win over ids: if one item is named "x1" and another has the id "x1", a "src" of "x1"
    // becomes the id of the named one. A value that matches no name is kept, since it may already
    // be an id.
    const auto it = idByName.find(value);
    if (it != idByName.end()) holder[key] = it->second;
}

}  // namespace

std::string PackageSourceCompiler::DescriptionFileName(const std::string& packageName) {
    return plat::toolkit::UIPackage::DescriptionAssetName(packageName);
}

// Existence is tested only in the source's own folder. When neither folder has the file, the
// returned path does not exist, so callers must check it or be ready for the read to fail.
fs::path PackageSourceCompiler::ResolveFile(const fs::path& sourceFile, const std::string& file, const fs::path& artFolder) {
    const fs::path own = sourceFile.parent_path() / file;
    if (fs::exists(own) || artFolder.empty()) return own;
    return artFolder / file;
}

// The pointer is non-null even for an empty art folder, so image sizes are still read, but from
// the source's own folder alone.
plat::toolkit::PackageDescription PackageSourceCompiler::CompileSource(const fs::path& sourceFile, const fs::path& artFolder) {
    return Read(sourceFile, &artFolder);
}

plat::toolkit::PackageDescription PackageSourceCompiler::ReadStructure(const fs::path& sourceFile) {
    return Read(sourceFile, nullptr);
}

plat::toolkit::PackageDescription PackageSourceCompiler::Read(const fs::path& sourceFile, const fs::path* artFolder) {
    const auto bytes = ReadFile(sourceFile);
    // With exceptions switched off, malformed text comes back as a discarded value, and the check
    // below reports it with the file's name.
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const std::string where = sourceFile.filename().string();
    if (root.is_discarded() || !root.is_object())
        throw plat::engine::FormatException(where + ": not a JSON object");
    // Only absent keys are filled in; a format or version the author wrote goes to the reader
    // unchanged.
    if (!root.contains("format")) root["format"] = std::string(plat::toolkit::PackageReader::kFormat);
    if (!root.contains("version")) root["version"] = plat::toolkit::PackageReader::kVersion;

    // The map must be complete before the second loop, because a child may name an item listed
    // further down. If two items share a name, the later one's id is used.
    std::map<std::string, std::string> idByName;
    if (root.contains("items") && root["items"].is_array()) {
        for (const auto& item : root["items"])
            if (item.is_object() && item.contains("name") && item.contains("id") && item["name"].is_string() &&
                item["id"].is_string())
                idByName[item["name"].get<std::string>()] = item["id"].get<std::string>();
        for (auto& item : root["items"]) {
            if (!item.is_object()) continue;
            const bool isImage = item.contains("type") && item["type"] == "image";
            // A PNG is opened only if a side is missing. With "width" 200 written and a 400 x 100
            // image, the width stays 200 and the height becomes 100.
            if (artFolder && isImage && item.contains("file") && item["file"].is_string() &&
                (!item.contains("width") || !item.contains("height"))) {
                const fs::path image = ResolveFile(sourceFile, item["file"].get<std::string>(), *artFolder);
                // The same header reader as the bundle packer's, so a package and its bundle agree on the size.
                std::uint32_t width = 0, height = 0;
                if (!plat::engine::BundleContainer::ReadPngSize(ReadFile(image), width, height) || width == 0 ||
                    height == 0 || width > plat::engine::BundleContainer::MaxTextureSide ||
                    height > plat::engine::BundleContainer::MaxTextureSide)
                    throw plat::engine::FormatException(where + ": " + image.filename().string() + " is not a PNG");
                if (!item.contains("width")) item["width"] = width;
                if (!item.contains("height")) item["height"] = height;
            }
            if (!item.contains("component") || !item["component"].is_object()) continue;
            json& component = item["component"];
            if (!component.contains("children") || !component["children"].is_array()) continue;
            for (auto& child : component["children"]) {
                ResolveName(child, "src", idByName);
                ResolveName(child, "defaultItem", idByName);
                if (child.is_object() && child.contains("items") && child["items"].is_array())
                    for (auto& entry : child["items"]) ResolveName(entry, "url", idByName);
            }
        }
    }
    // The reader sees only text, not a path, so its message is rethrown with the file name in
    // front.
    try {
        return plat::toolkit::PackageReader::Read(root.dump());
    } catch (const plat::engine::FormatException& e) {
        throw plat::engine::FormatException(where + ": " + e.what());
    }
}

std::vector<CompiledPackage> PackageSourceCompiler::CompileFolder(const CompileOptions& options) {
    std::vector<fs::path> sources;
    // The size test comes first so that the subtraction cannot wrap around on short names; being
    // strict, it also skips a file called just ".package.json".
    for (const auto& entry : fs::directory_iterator(options.sourceFolder)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.size() > std::strlen(kSourceSuffix) &&
            file.compare(file.size() - std::strlen(kSourceSuffix), std::strlen(kSourceSuffix), kSourceSuffix) == 0)
            sources.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting fixes the order in which packages are
    // compiled, listed and returned.
    std::sort(sources.begin(), sources.end());
    fs::create_directories(options.outputFolder);

    std::vector<CompiledPackage> out;
    std::string listing;
    // File names already staged, consulted by the package loop and by the sweep of leftover
    // resources after it.
    std::set<std::string> copied;
    // One line has five tab-separated fields, the last one empty. With the prefix "ui", the file
    // "bg.png" is listed as the asset "ui/bg.png"; without a prefix it is plain "bg.png".
    auto listLine = [&](const std::string& file, const char* kind, const fs::path& staged, const std::string& bundle) {
        const std::string asset = options.assetPrefix.empty() ? file : options.assetPrefix + "/" + file;
        listing += asset + "\t" + kind + "\t" + staged.string() + "\t" + bundle + "\t\n";
    };
    for (const auto& source : sources) {
        CompiledPackage compiled;
        compiled.description = CompileSource(source, options.artFolder);
        // The package name inside the JSON and the file name must agree exactly, case included:
        // package "Shop" has to live in "Shop.package.json".
        const std::string expected = compiled.description.name + kSourceSuffix;
        if (source.filename().string() != expected)
            throw plat::engine::FormatException(source.filename().string() + ": the file of package '" +
                                                compiled.description.name + "' must be named " + expected);
        const std::string descriptionFile = DescriptionFileName(compiled.description.name);
        compiled.descriptionFile = options.outputFolder / descriptionFile;
        // The game loads the binary form (no text parser on start-up); the JSON source stays what people edit.
        const auto binary = plat::toolkit::PackageBinaryCodec::Write(compiled.description);
        // A member the binary layout does not carry would vanish without a word (a text that should wrap runs
        // off its box), so the build refuses any package that does not read back as it was compiled.
        if (plat::toolkit::PackageWriter::Write(plat::toolkit::PackageBinaryCodec::Read(binary)) !=
            plat::toolkit::PackageWriter::Write(compiled.description))
            throw plat::engine::FormatException(source.filename().string() +
                                                ": the binary package form does not carry every member of it");
        // Building the string from iterators keeps zero bytes, which a C string would cut off.
        WriteFile(compiled.descriptionFile, std::string(binary.begin(), binary.end()));
        listLine(descriptionFile, "text", compiled.descriptionFile, options.descriptionBundle);
        for (const auto& item : compiled.description.items) {
            if (item.file.empty()) continue;
            const fs::path from = ResolveFile(source, item.file, options.artFolder);
            const fs::path to = options.outputFolder / item.file;
            if (!fs::exists(from)) throw plat::engine::FormatException(source.filename().string() + ": missing file " + item.file);
            // The first package to name a file copies and lists it. Later ones skip that, yet
            // still record the path in their own images. All sources share one folder, so the same
            // name resolves to the same file for each.
            if (copied.insert(item.file).second) {
                fs::copy_file(from, to, fs::copy_options::overwrite_existing);
                listLine(item.file, item.type == plat::toolkit::PackageItemType::Font ? "font" : "texture", to,
                         options.resourceBundle);
            }
            compiled.images.push_back(to);
        }
        out.push_back(std::move(compiled));
    }
    // Resources no package names yet still ship with the folder, so what the build expects is always there.
    for (const auto& entry : fs::directory_iterator(options.sourceFolder)) {
        const std::string ext = entry.path().extension().string();
        const std::string file = entry.path().filename().string();
        // Sub-folders are not searched, extensions match in lower case only, and the art folder is
        // not swept, so unused art there is not shipped.
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".ttf" && ext != ".otf") || copied.count(file)) continue;
        copied.insert(file);
        fs::copy_file(entry.path(), options.outputFolder / file, fs::copy_options::overwrite_existing);
        listLine(file, ext == ".png" ? "texture" : "font", options.outputFolder / file, options.resourceBundle);
    }
    if (!options.listing.empty()) {
        // A bare file name has no parent path, and there is then no folder to create.
        if (options.listing.has_parent_path()) fs::create_directories(options.listing.parent_path());
        // Written last, so a package that fails earlier leaves the listing untouched, although
        // descriptions already written stay in the output folder.
        WriteFile(options.listing, listing);
    }
    return out;
}

}  // namespace uipkg
