// LoadAsset of an asset already in the cache (hash of the path, cache lookup, touch) against the floor of
// one hash-map lookup of the same path. The ratio is what the resource manager's bookkeeping costs on the
// hot path of every config table read and sprite load after the first.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundleFileWriter.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/assets/ResourceManager.h"
#include "platform/engine/assets/BundleEntry.h"
#include "platform/engine/assets/TextAsset.h"

namespace {

// Sets the number of bundle entries, manifest rows, map keys and paths alike, so the two
// benchmarks cycle over the same 200 keys.
constexpr int AssetCount = 200;

std::string PathOf(int i) { return "Assets/GameRes/Config/Table" + std::to_string(i) + ".bytes"; }

// A streaming-assets folder with one bundle of AssetCount text assets, every one loaded once.
class CachedAssets {
public:
    CachedAssets() {
        // The process id keeps two runs at the same time out of each other's folder; within one
        // process each fixture reuses the same name, after the destructor of the one before has
        // removed it.
        folder_ = std::filesystem::temp_directory_path() / ("seekpix-resbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        seekpix::BundlePathConfig::SetStreamingAssetsPath(folder_.string());
        std::vector<std::vector<std::uint8_t>> data(AssetCount, std::vector<std::uint8_t>(64, 'x'));
        std::vector<plat::engine::BundleEntry> entries;
        seekpix::AssetBase manifest;
        for (int i = 0; i < AssetCount; ++i) {
            plat::engine::BundleEntry entry;
            entry.Name = std::string(seekpix::BundlePathConfig::AssetNameOf(PathOf(i)));
            entry.Data = data[static_cast<std::size_t>(i)];
            entries.push_back(entry);
            // The row ties the path and its CRC to the bundle "tables" and the entry's name there,
            // so these must match what is written to that bundle below.
            manifest.ABbaseList.push_back({PathOf(i), seekpix::Crc32::Compute(PathOf(i)), "tables", entry.Name, {}});
        }
        seekpix::BundleFileWriter::Write((folder_ / "tables").string(), "tables", entries);
        const auto manifestBytes = seekpix::ManifestCodec::Write(manifest);
        plat::engine::BundleEntry manifestEntry;
        manifestEntry.Name = std::string(seekpix::BundlePathConfig::ManifestAssetName);
        manifestEntry.Data = manifestBytes;
        seekpix::BundleFileWriter::Write(seekpix::BundlePathConfig::ManifestBundlePath(),
                                         seekpix::BundlePathConfig::ManifestBundleName, {manifestEntry});
        // Both bundles are on disk by now, and the streaming path was set before
        // ManifestBundlePath was asked for.
        seekpix::AssetBundleManager::Instance().Init();
        // These are the first loads of each path, done here so that they fall outside the timed
        // loops. The map keeps a shared_ptr to each asset for the fixture's life.
        for (int i = 0; i < AssetCount; ++i)
            baseline_[PathOf(i)] = seekpix::ResourceManager::Instance().LoadAsset<plat::engine::TextAsset>(PathOf(i));
    }
    // Both singletons go before the folder does. The library may call a benchmark function several
    // times to settle the iteration count, and each call builds a new fixture, which must not meet
    // the managers of the last one.
    ~CachedAssets() {
        seekpix::ResourceManager::DestroyInstance();
        seekpix::AssetBundleManager::DestroyInstance();
        std::filesystem::remove_all(folder_);
    }
    const std::unordered_map<std::string, std::shared_ptr<plat::engine::TextAsset>>& Baseline() const {
        return baseline_;
    }

private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::shared_ptr<plat::engine::TextAsset>> baseline_;
};

// Built ahead of timing, so that formatting the strings is not measured.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (int i = 0; i < AssetCount; ++i) paths.push_back(PathOf(i));
    return paths;
}

void LoadCachedAsset(benchmark::State& state) {
    CachedAssets assets;
    const auto paths = Paths();
    // Taken after the fixture is built, since an earlier fixture's destructor destroyed the
    // instance of its time.
    auto& resources = seekpix::ResourceManager::Instance();
    std::size_t i = 0;
    for (auto _ : state) {
        auto asset = resources.LoadAsset<plat::engine::TextAsset>(paths[i]);
        benchmark::DoNotOptimize(asset.get());
        // Wraps from 199 to 0 with a compare, which spares the timed loop a division.
        if (++i == paths.size()) i = 0;
    }
}

void HashMapLookupBaseline(benchmark::State& state) {
    CachedAssets assets;
    const auto paths = Paths();
    const auto& map = assets.Baseline();
    std::size_t i = 0;
    for (auto _ : state) {
        // The result of find needs no check: the map's keys and these paths both come from PathOf
        // over 0 to 199.
        auto asset = map.find(paths[i])->second;  // a shared_ptr copy, as LoadAsset hands out
        benchmark::DoNotOptimize(asset.get());
        if (++i == paths.size()) i = 0;
    }
}

}  // namespace

BENCHMARK(HashMapLookupBaseline);
BENCHMARK(LoadCachedAsset);
