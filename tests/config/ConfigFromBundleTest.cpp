#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/ConfigFileSource.h"
#include "config/tables/AllConfigTables.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/BundleFileWriter.h"
#include "core/assets/BundlePathConfig.h"
#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/assets/ResourceManager.h"
#include "tools/tablec/TableCompiler.h"

using namespace seekpix;

// The game's path: a table's bytes are the text asset of its path in the config bundle, found through the
// manifest by the resource manager.
TEST(ConfigFromBundle, TableLoadsFromItsTextAssetInTheConfigBundle) {
    // A folder of this process's own: test runs of other checkouts may run at the same time.
    const auto dir = std::filesystem::temp_directory_path() / ("seekpix_config_bundle_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const auto compiled = tablec::TableCompiler::ParseFolder(std::filesystem::path(SEEKPIX_SOURCE_DIR) / "content" / "tables");
    const std::vector<std::uint8_t> shopFile = tablec::TableCompiler::WriteTable(compiled.Of<ShopConfig>());
    const std::string bundle(tablec::TableCompiler::ConfigBundleName);
    const std::string path = ConfigLoader::TablePath(ShopConfig::FileName);
    const std::string assetName(BundlePathConfig::AssetNameOf(path));

    plat::engine::BundleEntry entry;
    entry.Kind = plat::engine::AssetKind::Text;
    entry.Name = assetName;
    entry.Data = shopFile;
    BundleFileWriter::Write((dir / bundle).string(), bundle, {entry});

    AssetBase manifest;
    manifest.ABbaseList.push_back(ABBase{path, Crc32::Compute(path), bundle, assetName, {}});
    const std::vector<std::uint8_t> manifestBytes = ManifestCodec::Write(manifest);
    plat::engine::BundleEntry manifestEntry;
    manifestEntry.Kind = plat::engine::AssetKind::Text;
    manifestEntry.Name = std::string(BundlePathConfig::ManifestAssetName);
    manifestEntry.Data = manifestBytes;
    BundleFileWriter::Write((dir / BundlePathConfig::ManifestBundleName).string(), BundlePathConfig::ManifestBundleName,
                            {manifestEntry});

    const std::string previous = BundlePathConfig::StreamingAssetsPath();
    BundlePathConfig::SetStreamingAssetsPath(dir.string());
    AssetBundleManager::Instance().Init();
    ConfigFileSource::SetLoader(nullptr);

    ShopConfig shop;
    shop.Load();
    ASSERT_EQ(shop.GetAll().size(), compiled.Of<ShopConfig>().size());
    EXPECT_EQ(shop.Get(6010002)->Price, compiled.Of<ShopConfig>()[1].Price);
    // A table without an asset in the bundles fails its load with the argument error.
    BeautyConfig missing;
    EXPECT_THROW(missing.Load(), plat::engine::ArgumentException);

    ResourceManager::DestroyInstance();
    AssetBundleManager::DestroyInstance();
    BundlePathConfig::SetStreamingAssetsPath(previous);
    std::filesystem::remove_all(dir);
}
