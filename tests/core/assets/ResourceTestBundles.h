/*
 * Gives a test real bundle files to load from. BundleBuilder gathers entries in memory,
 * WriteBundle puts them into the test's own folder, List collects manifest entries, and Init
 * writes the manifest and has the bundle manager read it. The calls have to come in that order,
 * with Init last before the first load. SetUp and TearDown put a new set of managers and a fixed
 * clock around each test and restore the folder setting, which is shared by the whole process.
 */
#pragma once
// A streaming-assets folder of its own for each test: bundles and a manifest written the way the packer
// writes them, a clean engine, and fresh resource managers.
#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundleFileWriter.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/assets/ObjectManager.h"
#include "core/assets/ResourceManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/assets/BundleEntry.h"

namespace resourcetest {

// The header of a PNG file (signature and IHDR): enough for the container, which never decodes pixels.
inline std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Each number goes in as four bytes, highest first: 64 becomes 0, 0, 0, 64. With the 16 bytes
    // before and the 9 after, the result is 33 bytes long.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Entries of one bundle; the builder owns the bytes the entries point into.
class BundleBuilder {
public:
    BundleBuilder& Text(const std::string& name, const std::string& text) {
        return Add(plat::engine::AssetKind::Text, name, Bytes(text));
    }
    BundleBuilder& Template(const std::string& name, const std::string& objectName) {
        // The name goes into the JSON as it stands, so it must not contain quotes or backslashes.
        // T5 gives {"name": "T5"}.
        return Add(plat::engine::AssetKind::Template, name, Bytes(R"({"name": ")" + objectName + R"("})"));
    }
    BundleBuilder& Texture(const std::string& name, std::uint32_t width, std::uint32_t height) {
        Add(plat::engine::AssetKind::Texture, name, PngHeader(width, height));
        // Add has just appended this entry, so the last one is the texture.
        entries_.back().Width = width;
        entries_.back().Height = height;
        return *this;
    }
    BundleBuilder& Add(plat::engine::AssetKind kind, const std::string& name, std::vector<std::uint8_t> data) {
        // Each byte vector has its own allocation, so when data_ grows only pointers move and the
        // earlier entries still point at valid bytes.
        data_.push_back(std::make_unique<std::vector<std::uint8_t>>(std::move(data)));
        plat::engine::BundleEntry entry;
        entry.Kind = kind;
        entry.Name = name;
        entry.Data = *data_.back();
        entries_.push_back(std::move(entry));
        return *this;
    }
    const std::vector<plat::engine::BundleEntry>& Entries() const { return entries_; }

private:
    // Must live as long as the entries are used; the unique pointers also keep a builder from
    // being copied.
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> data_;
    std::vector<plat::engine::BundleEntry> entries_;
};

class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        // A fixed instant, 20000 days after the clock's zero point, so that time does not differ
        // from run to run.
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's names keep test processes running side by side out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("seekpix-res-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Saved before it is replaced, because TearDown has to put it back for whatever runs next
        // in this process.
        previousFolder_ = seekpix::BundlePathConfig::StreamingAssetsPath();
        seekpix::BundlePathConfig::SetStreamingAssetsPath(dir_.string());
        ResetManagers();
    }
    void TearDown() override {
        // The managers go first, while the engine and the folder are still there.
        ResetManagers();
        plat::engine::Engine::Reset();
        plat::engine::Time::UseRealClock();
        seekpix::BundlePathConfig::SetStreamingAssetsPath(previousFolder_);
        std::filesystem::remove_all(dir_);
    }

    static void ResetManagers() {
        seekpix::ResourceManager::DestroyInstance();
        seekpix::ObjectManager::DestroyInstance();
        // Last, because the cached assets of the managers above hold references on bundles.
        seekpix::AssetBundleManager::DestroyInstance();
    }

    void WriteBundle(const std::string& name, const BundleBuilder& bundle) {
        seekpix::BundleFileWriter::Write((dir_ / name).string(), name, bundle.Entries());
    }

    // One manifest entry: the path, its bundle and that bundle's dependencies; the asset name inside the
    // bundle is the path's last segment, as the packer names it.
    void List(const std::string& path, const std::string& bundle, std::vector<std::string> dependencies = {}) {
        seekpix::ABBase entry;
        entry.Path = path;
        // Taken over the whole path, the same key the tests compute to look a record up.
        entry.CRC = seekpix::Crc32::Compute(path);
        entry.ABName = bundle;
        // "Assets/Pics/pic.png" gives "pic.png", so the builder must have been given exactly that
        // name.
        entry.AssetName = std::string(seekpix::BundlePathConfig::AssetNameOf(path));
        entry.ABDependencies = std::move(dependencies);
        manifest_.ABbaseList.push_back(std::move(entry));
    }

    // Writes the manifest bundle and reads it into the bundle manager.
    void Init() {
        // Only entries listed by now reach the manager; a later List needs another Init.
        BundleBuilder manifest;
        manifest.Add(plat::engine::AssetKind::Text, std::string(seekpix::BundlePathConfig::ManifestAssetName),
                     seekpix::ManifestCodec::Write(manifest_));
        WriteBundle(std::string(seekpix::BundlePathConfig::ManifestBundleName), manifest);
        seekpix::AssetBundleManager::Instance().Init();
    }

    static int BundleRefs(const std::string& name) {
        const auto* record = seekpix::AssetBundleManager::Instance().FindBundle(name);
        // A bundle that was never opened or has been closed counts as 0 references.
        return record ? record->RefCount : 0;
    }
    static void ProcessDestroys() { plat::engine::World::Get().ProcessDestroys(); }

    std::filesystem::path dir_;
    seekpix::AssetBase manifest_;

private:
    std::string previousFolder_;
};

}  // namespace resourcetest
