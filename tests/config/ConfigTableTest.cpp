#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "config/Bytes.h"
#include "config/ConfigTable.h"
#include "config/MemoryTableSource.h"
#include "core/assets/BundlePathConfig.h"

using namespace seekpix;
using seekpix::test::Bytes;
using seekpix::test::MemoryTableSource;
using seekpix::test::PutI32;
using seekpix::test::PutText;
using seekpix::test::TableFile;
namespace ex = plat::engine;

// Tables of the tests' own: each has its own single instance, so a test's loads never meet another's.
#define SEEKPIX_TEST_ROW_COLUMNS(X) X(Int, Id) X(String, Name) X(IntList, Items) X(Float, Scale) X(Bool, On)
namespace seekpix {
SEEKPIX_CONFIG_TABLE(OrderTestConfig, SEEKPIX_TEST_ROW_COLUMNS)
SEEKPIX_CONFIG_TABLE(TruncatedTestConfig, SEEKPIX_TEST_ROW_COLUMNS)
SEEKPIX_CONFIG_TABLE(MissingTestConfig, SEEKPIX_TEST_ROW_COLUMNS)
SEEKPIX_CONFIG_TABLE(ReplaceTestConfig, SEEKPIX_TEST_ROW_COLUMNS)
}  // namespace seekpix

namespace {

Bytes Row(std::int32_t id, std::string_view name, std::string_view items = "", float scale = 1.0f, bool on = false) {
    Bytes b;
    PutI32(b, id);
    PutText(b, name);
    PutText(b, items);
    seekpix::test::PutF32(b, scale);
    b.push_back(on ? 7 : 0);
    return b;
}

Bytes Rows(std::initializer_list<Bytes> rows) {
    Bytes all;
    for (const Bytes& r : rows) all.insert(all.end(), r.begin(), r.end());
    return all;
}

std::vector<std::int32_t> IdsOf(const ConfigRowMap<OrderTestConfigData>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->Id);
    return ids;
}

class ConfigTableFile : public ::testing::Test {
protected:
    // A table loaded from one file image, through the same path as the game's tables.
    OrderTestConfig LoadImage(const Bytes& file) {
        source.Put(OrderTestConfig::FileName, file);
        OrderTestConfig table;
        table.Load();
        return table;
    }
    MemoryTableSource source;
};

}  // namespace

TEST_F(ConfigTableFile, LengthAndCountEdgeCases) {
    // L = 4, N = 0: empty; bytes after the payload are never read.
    EXPECT_TRUE(LoadImage(TableFile(0, {})).GetAll().empty());
    EXPECT_TRUE(LoadImage(TableFile(0, {}, 0, Bytes(12, 0xFF))).GetAll().empty());
    EXPECT_TRUE(LoadImage(TableFile(-1, Row(1, "a"))).GetAll().empty());
    // A row after the payload's end is not read, even though the file holds it.
    const Bytes one = Row(1, "a");
    EXPECT_EQ(LoadImage(TableFile(1, one, 0, Row(2, "b"))).GetAll().size(), 1u);
    // L claiming 100 bytes more than the file holds: every row the file holds still loads.
    EXPECT_EQ(LoadImage(TableFile(2, Rows({Row(1, "a"), Row(2, "b")}), 100)).GetAll().size(), 2u);

    EXPECT_THROW(LoadImage(Bytes{4, 0, 0}), ex::EndOfDataException);         // shorter than L
    EXPECT_THROW(LoadImage(TableFile(0, {}, -5)), ex::ArgumentException);   // L negative
    EXPECT_THROW(LoadImage(Bytes{2, 0, 0, 0, 1, 0}), ex::EndOfDataException);  // payload shorter than N
    Bytes negativeText;
    PutI32(negativeText, 1);
    PutI32(negativeText, -2);
    EXPECT_THROW(LoadImage(TableFile(1, negativeText)), ex::OverflowException);
    EXPECT_THROW(LoadImage(TableFile(1, Row(1, "a", "1;x"))), ex::FormatException);
    EXPECT_THROW(LoadImage(TableFile(1, Row(1, "a", "99999999999"))), ex::OverflowException);
}

TEST_F(ConfigTableFile, RowsKeepFileOrderAndALaterRowReplacesInPlace) {
    const OrderTestConfig ordered = LoadImage(TableFile(3, Rows({Row(30, "c"), Row(10, "a"), Row(20, "b")})));
    EXPECT_EQ(IdsOf(ordered.GetAll()), (std::vector<std::int32_t>{30, 10, 20}));

    const OrderTestConfig repeated =
        LoadImage(TableFile(3, Rows({Row(5, "first", "1;2", 0.5f, true), Row(8, "x"), Row(5, "second", "3")})));
    EXPECT_EQ(IdsOf(repeated.GetAll()), (std::vector<std::int32_t>{5, 8}));
    const auto five = repeated.Get(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->Name, "second");
    EXPECT_EQ(five->Items, (std::vector<std::int32_t>{3}));
    EXPECT_FALSE(five->On);
    EXPECT_EQ(repeated.Get(6), nullptr);

    const OrderTestConfig fields = LoadImage(TableFile(1, Row(1, "", "-", 2.5f, true)));
    const auto row = fields.Get(1);
    EXPECT_EQ(row->Name, BinaryStream::DefaultFieldText);
    EXPECT_TRUE(row->Items.empty());
    EXPECT_EQ(row->Scale, 2.5f);
    EXPECT_TRUE(row->On);  // any non-zero byte is true
}

TEST(ConfigTableInstance, TruncatedFileFailsEveryInstanceUntilItIsWhole) {
    MemoryTableSource source;
    const Bytes whole = TableFile(2, Rows({Row(1, "a"), Row(2, "b")}));
    Bytes cut(whole.begin(), whole.end() - 3);  // ends inside the second row
    source.Put(TruncatedTestConfig::FileName, cut);
    EXPECT_THROW(TruncatedTestConfig::Instance(), ex::EndOfDataException);
    EXPECT_THROW(TruncatedTestConfig::Instance(), ex::EndOfDataException);
    source.Put(TruncatedTestConfig::FileName, whole);
    EXPECT_EQ(TruncatedTestConfig::Instance().GetAll().size(), 2u);
    // A loaded table is the one instance from now on; it keeps its rows whatever the file does.
    source.Remove(TruncatedTestConfig::FileName);
    EXPECT_EQ(&TruncatedTestConfig::Instance(), &TruncatedTestConfig::Instance());
    EXPECT_EQ(TruncatedTestConfig::Instance().GetAll().size(), 2u);
}

TEST(ConfigTableInstance, MissingFileFailsEveryInstance) {
    MemoryTableSource source;
    EXPECT_THROW(MissingTestConfig::Instance(), ex::ArgumentException);
    EXPECT_THROW(MissingTestConfig::Instance(), ex::ArgumentException);
    EXPECT_EQ(source.requested, (std::vector<std::string>(2, ConfigLoader::TablePath("MissingTestConfig"))));
}

TEST(ConfigTableInstance, LoadAddsAndReplacesWhileReloadStartsAfresh) {
    MemoryTableSource source;
    source.Put(ReplaceTestConfig::FileName, TableFile(2, Rows({Row(1, "a"), Row(2, "b")})));
    ReplaceTestConfig& table = ReplaceTestConfig::Instance();
    const auto heldRow = table.Get(1);
    source.Put(ReplaceTestConfig::FileName, TableFile(2, Rows({Row(3, "c"), Row(1, "new")})));
    table.Load();
    std::vector<std::int32_t> ids;
    for (const auto& row : table.GetAll()) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table.Get(1)->Name, "new");
    EXPECT_EQ(heldRow->Name, "a");  // a reader's row stays valid after its table replaced it

    // A failing load of a loaded table keeps the rows read before the failure.
    Bytes partial = TableFile(2, Rows({Row(4, "d"), Row(5, "e")}));
    partial.resize(partial.size() - 2);
    source.Put(ReplaceTestConfig::FileName, partial);
    EXPECT_THROW(table.Load(), ex::EndOfDataException);
    EXPECT_TRUE(table.Get(4));

    source.Put(ReplaceTestConfig::FileName, TableFile(1, Row(9, "z")));
    table.Reload();
    EXPECT_EQ(table.GetAll().size(), 1u);
    EXPECT_TRUE(table.Get(9));
}

TEST(ConfigTablePath, PathFollowsThePattern) {
    EXPECT_EQ(ConfigLoader::TablePath("LevelConfig"), ConfigLoader::GetConfigPath() + "LevelConfig.bytes");
    EXPECT_EQ(ConfigLoader::GetConfigPath(), BundlePathConfig::GetConfigPath());
}

TEST(ConfigFileSourceFolder, ReadsBelowTheRootOnly) {
    const auto dir = std::filesystem::temp_directory_path() / ("seekpix_config_source_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Config");
    {
        std::ofstream(dir / "Config" / "A.bytes", std::ios::binary) << "abc";
        std::ofstream(dir / "outside.bytes", std::ios::binary) << "x";
    }
    ConfigFileSource::SetLoader(ConfigFileSource::FolderLoader(dir / "Config" / ".."));
    EXPECT_EQ(ConfigFileSource::Load("Config/A.bytes"), (std::optional<Bytes>(Bytes{'a', 'b', 'c'})));
    EXPECT_EQ(ConfigFileSource::Load("Config/B.bytes"), std::nullopt);
    ConfigFileSource::SetLoader(ConfigFileSource::FolderLoader(dir / "Config"));
    // A path may not climb out of the content folder, nor name an absolute file.
    EXPECT_EQ(ConfigFileSource::Load("../outside.bytes"), std::nullopt);
    EXPECT_EQ(ConfigFileSource::Load((dir / "outside.bytes").string()), std::nullopt);
    ConfigFileSource::SetLoader(nullptr);
    std::filesystem::remove_all(dir);
}
