// Loading the built content against the floor of reading the same files into memory:
//   BM_OpenAndCloseAllBundles  every bundle of the streaming-assets folder opened at its read offset through
//                              the asset-bundle manager and released again (the manifest is read once, before)
//   BM_UIInitAndAllPackages    the UI package manager's Init (fonts, resident packages, binders) and then
//                              every package of the package list added from its two bundles, in a fresh
//                              asset-bundle manager each time
// The floors read each of the same bundle files whole, as plain files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/ResourceManager.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/packages/UIPackageList.h"
#include "ui/packages/UIPackageManager.h"

namespace {

namespace fs = std::filesystem;
using seekpix::AssetBundleManager;

const fs::path Folder = SEEKPIX_STREAMING_ASSETS_DIR;

// Every bundle file but the manifest's, by name.
std::vector<std::string> BundleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".ab" && name != seekpix::BundlePathConfig::ManifestBundleName)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The two bundles of every listed package.
std::vector<std::string> PackageBundleNames() {
    std::set<std::string> names;
    for (const auto& path : seekpix::UIPackageList::Paths()) {
        std::string prefix = path.substr(0, path.find('/'));
        for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.insert(prefix + seekpix::UIPackageManager::ResourceBundleSuffix);
        names.insert(prefix + seekpix::UIPackageManager::DescriptionBundleSuffix);
    }
    return {names.begin(), names.end()};
}

void ReadFiles(benchmark::State& state, const std::vector<std::string>& names) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& name : names) {
            std::ifstream in(Folder / name, std::ios::binary | std::ios::ate);
            std::vector<char> data(static_cast<std::size_t>(in.tellg()));
            in.seekg(0);
            in.read(data.data(), static_cast<std::streamsize>(data.size()));
            benchmark::DoNotOptimize(data.data());
            bytes += data.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["files"] = static_cast<double>(names.size());
}

void UseContent() {
    seekpix::BundlePathConfig::SetStreamingAssetsPath(Folder.string());
    AssetBundleManager::Instance().Init();
}

void BM_ReadAllBundleFiles(benchmark::State& state) { ReadFiles(state, BundleNames()); }
BENCHMARK(BM_ReadAllBundleFiles)->Unit(benchmark::kMillisecond);

void BM_OpenAndCloseAllBundles(benchmark::State& state) {
    UseContent();
    auto& bundles = AssetBundleManager::Instance();
    const auto names = BundleNames();
    for (auto _ : state) {
        for (const auto& name : names)
            if (!bundles.LoadBundle(name)) state.SkipWithError(("cannot open " + name).c_str());
        for (const auto& name : names) bundles.UnloadBundle(name);
    }
    state.counters["files"] = static_cast<double>(names.size());
    AssetBundleManager::DestroyInstance();
}
BENCHMARK(BM_OpenAndCloseAllBundles)->Unit(benchmark::kMillisecond);

void BM_ReadAllPackageFiles(benchmark::State& state) { ReadFiles(state, PackageBundleNames()); }
BENCHMARK(BM_ReadAllPackageFiles)->Unit(benchmark::kMillisecond);

void BM_UIInitAndAllPackages(benchmark::State& state) {
    std::vector<std::string> packages;
    for (const auto& path : seekpix::UIPackageList::Paths()) packages.push_back(path.substr(path.rfind('/') + 1));
    for (auto _ : state) {
        state.PauseTiming();
        UseContent();  // a fresh bundle manager, so every bundle is read again
        state.ResumeTiming();
        {
            seekpix::UIPackageManager manager;
            manager.Init();
            for (const auto& name : packages)
                if (!manager.GetPackage(name) && name != "Panel_Shared" && name != "Panel_Common")
                    state.SkipWithError(("cannot add " + name).c_str());
            manager.Clear();
        }
        state.PauseTiming();
        seekpix::ResourceManager::DestroyInstance();
        AssetBundleManager::DestroyInstance();
        state.ResumeTiming();
    }
    state.counters["packages"] = static_cast<double>(packages.size());
}
BENCHMARK(BM_UIInitAndAllPackages)->Unit(benchmark::kMillisecond);

}  // namespace
