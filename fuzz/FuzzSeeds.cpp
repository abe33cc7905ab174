// fuzz_seeds STREAMING-ASSETS OUT: writes each fuzz target's seed corpus, OUT/<target>/, from the content the
// build made. Every bundle file is opened as the game opens it (its read offset skipped) and every asset goes
// to the targets that read its kind: table files, object templates and scenes, skeletons, UI package
// descriptions (binary, and as JSON), WAV clips, level placement files; the bundle containers and the manifest go to the bundle
// readers' target, the service settings file to the settings target. The save records, which no content
// holds, are seeded with the files a first run writes: every record's defaults.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/assets/BundleReadOffset.h"
#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonUtility.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/PackageWriter.h"

namespace {

namespace fs = std::filesystem;
using plat::engine::AssetKind;

std::map<std::string, int> written;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Seeds larger than this (the pictures' bundles) would only slow the fuzzing down.
constexpr std::size_t MaxSeedSize = 256 * 1024;

void Put(const fs::path& out, const std::string& target, const std::string& name, const std::uint8_t* data,
         std::size_t size) {
    if (size > MaxSeedSize) return;
    fs::create_directories(out / target);
    std::string file = name;
    for (char& c : file)
        if (c == '/') c = '_';
    std::ofstream(out / target / file, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
    ++written[target];
}

void Put(const fs::path& out, const std::string& target, const std::string& name, const std::string& text) {
    Put(out, target, name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A package description ships in the binary form; the JSON reader's target is seeded with the same
// description written as JSON.
void SeedPackage(const fs::path& out, const std::string& name, std::span<const std::uint8_t> data) {
    Put(out, "binpackages", name, data.data(), data.size());
    try {
        const auto json = plat::toolkit::PackageWriter::Write(plat::toolkit::PackageBinaryCodec::Read(data));
        Put(out, "packages", name, json);
    } catch (const plat::engine::Exception&) {
    }
}

// The targets an asset of a bundle seeds, by its kind and name.
void SeedAsset(const fs::path& out, const std::string& bundle, const plat::engine::BundleEntry& entry) {
    const auto* data = entry.Data.data();
    const std::size_t size = entry.Data.size();
    const std::string name = bundle + "-" + entry.Name;
    switch (entry.Kind) {
        case AssetKind::Template: Put(out, "scenes", name, data, size); break;
        case AssetKind::Audio: Put(out, "wav", name, data, size); break;
        case AssetKind::Text:
            if (entry.Name == "AssetManifest") Put(out, "bundles", name, data, size);
            else if (EndsWith(entry.Name, ".uipkg")) SeedPackage(out, name, entry.Data);
            else if (bundle.starts_with("skeletons")) Put(out, "skeletons", name, data, size);
            else if (bundle.starts_with("level_") && EndsWith(entry.Name, ".json")) Put(out, "placements", name, data, size);
            else if (EndsWith(entry.Name, ".bytes")) Put(out, "tables", name, data, size);
            break;
        default: break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds STREAMING-ASSETS OUT\n");
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path out = argv[2];
    try {
        for (const auto& file : fs::recursive_directory_iterator(content)) {
            if (!file.is_regular_file()) continue;
            const std::string fileName = file.path().filename().string();
            if (file.path().extension() == ".json") {
                const auto bytes = ReadFile(file.path());
                Put(out, fileName == "services.json" ? "settings" : "scenes", fileName, bytes.data(), bytes.size());
                continue;
            }
            // Bundle files are named by their bundles, with or without an extension ("config", "level_1.ab"):
            // whatever else there is (the window's icon) does not read as one and is passed over.
            const auto bytes = ReadFile(file.path());
            const std::size_t offset = seekpix::BundleReadOffset::Of(fileName);
            if (bytes.size() < offset) continue;
            const std::vector<std::uint8_t> container(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
            std::vector<plat::engine::BundleEntry> entries;
            try {
                entries = plat::engine::BundleContainer::Read(container);
            } catch (const plat::engine::Exception&) {
                continue;
            }
            Put(out, "bundles", fileName, container.data(), container.size());
            for (const auto& entry : entries) SeedAsset(out, fileName, entry);
        }
        // What a first run writes for each record.
        const std::string main = plat::engine::JsonUtility::ToJson(seekpix::MainViewData());
        const std::string settings = plat::engine::JsonUtility::ToJson(seekpix::SettingData());
        for (const char* target : {"records", "recordfiles"}) {
            Put(out, target, "MainViewData.json", main);
            Put(out, target, "SettingData.json", settings);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    for (const auto& [target, count] : written) std::printf("fuzz_seeds: %-12s %d seeds\n", target.c_str(), count);
    return 0;
}
