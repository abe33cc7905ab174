/*
 * Checks the way from CSV text to loaded config tables, with the tables of the source tree as good
 * input. The compiler parses a folder into CompiledTables and writes each table as bytes, which
 * the table classes then load again from a MemoryTableSource or from a folder on disk. The
 * reference check is tested by damaging a copy of the good tables and looking for the matching
 * problem text. The file loader and the table instances are shared by the whole process, so a test
 * that sets a loader has to clear it again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ads/ADPlacement.h"
#include "config/MemoryTableSource.h"
#include "core/constants/TextIdList.h"
#include "core/constants/ViewTextIds.h"
#include "config/tables/AllConfigTables.h"
#include "tools/tablec/TableCompiler.h"
#include "tools/tablec/TableReferenceCheck.h"

using namespace seekpix;
using namespace seekpix::tablec;
using seekpix::test::MemoryTableSource;

namespace {

// These are the real content tables, not fixtures, so an edit to the content can change what the
// tests below see, including row order.
const std::filesystem::path ContentTables = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "content" / "tables";

// Compiles every table of the sources and serves the files to the table classes from memory.
void ServeCompiled(const CompiledTables& tables, MemoryTableSource& source) {
    // The lambda is called once per table class, and the class picks both the file name and the
    // compiled rows, so the two cannot be mixed up.
    AllConfigTables::ForEach([&]<class Table>() { source.Put(Table::FileName, TableCompiler::WriteTable(tables.Of<Table>())); });
}

// Turns the parse result into a string that can be searched. Only TableSourceError is caught;
// another exception type leaves the helper and fails the calling test.
template <class Table>
std::string ErrorOf(std::string_view csv) {
    try {
        TableCompiler::ParseRows<Table>(csv, "T.csv");
    } catch (const TableSourceError& e) {
        return e.what();
    }
    // An accepted CSV gives an empty string. Searching it for a non-empty fragment yields npos, so
    // input that should have been refused fails the test.
    return "";
}

}  // namespace

TEST(TableCompiler, DemoTablesReadBackRowForRowThroughTheTableClasses) {
    const CompiledTables compiled = TableCompiler::ParseFolder(ContentTables);
    EXPECT_TRUE(TableReferenceCheck::Run(compiled).empty());
    MemoryTableSource source;
    ServeCompiled(compiled, source);
    AllConfigTables::ForEach([&]<class Table>() {
        Table table;
        table.Load();
        const auto& rows = compiled.Of<Table>();
        // The size check has to come before the loop, since rows is indexed by a counter that runs
        // with the loaded rows. A failed ASSERT leaves only this lambda call, so the remaining
        // tables are still compared.
        ASSERT_EQ(table.GetAll().size(), rows.size()) << Table::FileName;
        std::size_t i = 0;
        // The counter has already moved on when the message is built, so the first row is reported
        // as row 1.
        for (const auto& loaded : table.GetAll()) EXPECT_TRUE(*loaded == rows[i++]) << Table::FileName << " row " << i;
    });
    // The nine read tables carry the demo.
    ReadConfigTables::ForEach([&]<class Table>() { EXPECT_FALSE(compiled.Of<Table>().empty()) << Table::FileName; });
    LevelConfig levels;
    levels.Load();
    EXPECT_GE(levels.GetAll().size(), 3u);
}

TEST(TableCompiler, CellsAreParsedByColumnType) {
    // One input covers several rules: a quoted cell keeps its comma and turns doubled quotes into
    // single ones, a line may end in CRLF or LF, and a blank line adds no row. Batching is read
    // from the word true in the first row and from 0 in the second.
    const auto rows = TableCompiler::ParseRows<UIConfig>(
        "Id,Name,Layer,WindowType,ShowMode,Package,Component,Batching,DestroyMode\n"
        "1,\"A, quoted \"\"name\"\"\",3,2,1,P,C,true,1\r\n"
        "\n"
        "2,B,0,0,0,P,C,0,2\n",
        "UIConfig.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "A, quoted \"name\"");
    EXPECT_TRUE(rows[0].Batching);
    EXPECT_FALSE(rows[1].Batching);
    // List items are split at semicolons and may have a space before them, so "3; 4;5" becomes 3,
    // 4, 5. A lone "-" stands for an empty list.
    const auto levels = TableCompiler::ParseRows<LevelConfig>(
        "Id,LevelIndex,PictureId,ItemIds,LevelFile\n1,1,2010001,\"3; 4;5\",a\n2,2,2010001,-,b\n", "LevelConfig.csv");
    EXPECT_EQ(levels[0].ItemIds, (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_TRUE(levels[1].ItemIds.empty());
}

TEST(TableCompiler, SourceErrorsNameFileLineAndColumn) {
    struct Case {
        std::string csv;
        std::string expected;
    };
    const Case cases[] = {
        {"Id,Name\n", "header must be Id,PictureName"},
        {"Id,PictureName,Extra\n", "header must be"},
        {"Id,PictureName\n1\n", "T.csv:2: 1 cells, the table has 2 columns"},
        {"Id,PictureName\n1,a\nx,b\n", "T.csv:3: column Id (int): not an integer"},
        {"Id,PictureName\n1,a\n\n1,b\n", "T.csv:4: Id 1 repeats the row of line 2"},
        {"Id,PictureName\n1,\"a\n", "quote never closed"},
        {"Id,PictureName\n99999999999,a\n", "column Id (int): integer out of the 32-bit range"},
    };
    for (const Case& c : cases) EXPECT_NE(ErrorOf<BeautyConfig>(c.csv).find(c.expected), std::string::npos) << c.csv << " -> " << ErrorOf<BeautyConfig>(c.csv);
    // One bad item refuses the whole list cell: the 1 in "1;b" is fine, the b is not.
    EXPECT_NE(ErrorOf<LevelConfig>("Id,LevelIndex,PictureId,ItemIds,LevelFile\n1,1,1,1;b,f\n").find("column ItemIds (int list)"),
              std::string::npos);
    EXPECT_NE(ErrorOf<UIConfig>("Id,Name,Layer,WindowType,ShowMode,Package,Component,Batching,DestroyMode\n1,A,0,0,0,P,C,yes,0\n")
                  .find("not a bool"),
              std::string::npos);
}

TEST(TableReferenceCheck, EachBrokenReferenceIsReported) {
    const CompiledTables good = TableCompiler::ParseFolder(ContentTables);
    struct Case {
        const char* expected;
        std::function<void(CompiledTables&)> breakIt;
    };
    // Several cases depend on row position. They expect ShopConfig to end with 6010002, UIConfig
    // to end with LoadInterADMediator and ADConfig to start with 110001. A row added at one of
    // those ends makes the case remove a different row and miss its message.
    const Case cases[] = {
        {"PictureId 2019999 is no BeautyConfig Id", [](CompiledTables& t) { t.Of<LevelConfig>()[0].PictureId = 2019999; }},
        {"item 77 is no LevelItemConfig Id", [](CompiledTables& t) { t.Of<LevelConfig>()[0].ItemIds.push_back(77); }},
        {"ShopConfig: goods 6010002 missing", [](CompiledTables& t) { t.Of<ShopConfig>().pop_back(); }},
        {"UIConfig: no row for LoadInterADMediator", [](CompiledTables& t) { t.Of<UIConfig>().pop_back(); }},
        {"is used twice", [](CompiledTables& t) { t.Of<UIConfig>()[1].Name = t.Of<UIConfig>()[0].Name; }},
        {"ADConfig: placement 110001 missing", [](CompiledTables& t) { t.Of<ADConfig>().erase(t.Of<ADConfig>().begin()); }},
        {"TextId 1 is no LanguageTextConfig Id", [](CompiledTables& t) { t.Of<StoryConfig>()[0].TextId = 1; }},
        {"text 1040016 missing", [](CompiledTables& t) {
             auto& texts = t.Of<LanguageTextConfig>();
             // Removing by Id keeps this case independent of where the row stands in the table.
             std::erase_if(texts, [](const LanguageTextConfigData& r) { return r.Id == 1040016; });
         }},
        {"Text7 is empty", [](CompiledTables& t) { t.Of<LanguageTextConfig>()[0].Text7.clear(); }},
        {"level numbers must run from 1", [](CompiledTables& t) { t.Of<LevelConfig>()[0].LevelIndex = 9; }},
    };
    // The undamaged tables must give no problems first; otherwise a match below could come from a
    // problem that was there before the change.
    ASSERT_TRUE(TableReferenceCheck::Run(good).empty());
    for (const Case& c : cases) {
        // Each case damages its own copy, so the changes do not add up from one case to the next.
        CompiledTables broken = good;
        c.breakIt(broken);
        const auto problems = TableReferenceCheck::Run(broken);
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << c.expected;
    }
}

TEST(TableReferenceCheck, EveryTextAndPlacementTheGameNamesNeedsItsRow) {
    const CompiledTables good = TableCompiler::ParseFolder(ContentTables);
    // Compares the whole message, unlike the fragment search above, so a report for another id
    // that merely contains the same digits does not count.
    auto reports = [](const CompiledTables& tables, const std::string& expected) {
        const auto problems = TableReferenceCheck::Run(tables);
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p == expected; });
    };
    std::vector<std::int32_t> textIds(TextIdList::Ids.begin(), TextIdList::Ids.end());
    textIds.insert(textIds.end(), ViewTextIds::Ids.begin(), ViewTextIds::Ids.end());
    for (std::int32_t id : textIds) {
        CompiledTables broken = good;
        std::erase_if(broken.Of<LanguageTextConfig>(), [&](const LanguageTextConfigData& r) { return r.Id == id; });
        EXPECT_TRUE(reports(broken, "LanguageTextConfig: text " + std::to_string(id) + " missing")) << id;
    }
    // The placements that the game shows an ad for (the four interstitials and the three rewarded videos) and
    // the two native panels' areas, by the game's own constants: the compiler names them by value.
    for (ADPlacement placement : {ADPlacement::InterAD_Next, ADPlacement::InterAD_retry, ADPlacement::InterAD_story,
                                  ADPlacement::InterAD_BackMain, ADPlacement::NativeAD_Language,
                                  ADPlacement::NativeAD_Ready, ADPlacement::SaveBeauty, ADPlacement::RecoveryHeartNum,
                                  ADPlacement::RewardGold}) {
        const auto id = static_cast<std::int32_t>(placement);
        CompiledTables broken = good;
        std::erase_if(broken.Of<ADConfig>(), [&](const ADConfigData& r) { return r.Id == id; });
        EXPECT_TRUE(reports(broken, "ADConfig: placement " + std::to_string(id) + " missing")) << id;
    }
}

TEST(TableCompiler, FolderOutputAndListingUseTheAssetPaths) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The folder is still cleared first, in case an earlier process with the same id left files
    // behind.
    const auto out = std::filesystem::temp_directory_path() / ("seekpix_tablec_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    const CompiledTables compiled = TableCompiler::ParseFolder(ContentTables);
    const auto paths = TableCompiler::WriteFolder(compiled, out, out / "tables.tsv");
    EXPECT_EQ(paths.size(), 44u);
    std::ifstream listing(out / "tables.tsv");
    std::string line;
    // Only the first line is checked, which belongs to ADConfig. Its fields are separated by tabs
    // and the last one is empty, hence the trailing tab in the expected text.
    std::getline(listing, line);
    const std::string adPath = ConfigLoader::TablePath("ADConfig");
    EXPECT_EQ(line, adPath + "\ttext\t" + (out / adPath).string() + "\tconfig\t");
    // The folder reader finds the written files under the same asset paths.
    ConfigFileSource::SetLoader(ConfigFileSource::FolderLoader(out));
    StoryConfig story;
    story.Load();
    EXPECT_EQ(story.GetAll().size(), compiled.Of<StoryConfig>().size());
    // The loader points into the temporary folder, so it is cleared before the folder goes; left
    // in place, it would also serve later tests.
    ConfigFileSource::SetLoader(nullptr);
    std::filesystem::remove_all(out);
}

TEST(ConfigLoaderPreload, LoadsInOrderAndStopsAtTheFirstMissingFile) {
    const CompiledTables compiled = TableCompiler::ParseFolder(ContentTables);
    MemoryTableSource source;
    ServeCompiled(compiled, source);
    source.Remove("ExtraConfig12");
    EXPECT_THROW(ConfigLoader::PreloadAll(), plat::engine::ArgumentException);
    // Each table before the missing one is fetched (once or twice, as its instance is new or not); the
    // preload stops at the missing table.
    std::vector<std::string> distinct;
    // Only neighbouring repeats are merged: A, A, B becomes A, B, while a later return to A would
    // still show up as a wrong order.
    for (const auto& path : source.requested)
        if (distinct.empty() || distinct.back() != path) distinct.push_back(path);
    // The missing table is the last entry because its path is requested before the load can fail.
    EXPECT_EQ(distinct, (std::vector<std::string>{ConfigLoader::TablePath("ADConfig"), ConfigLoader::TablePath("BeautyConfig"),
                                                  ConfigLoader::TablePath("LanguageTextConfig"),
                                                  ConfigLoader::TablePath("ExtraConfig12")}));
    // Tables loaded before the failure stay usable; the exception does not undo them.
    EXPECT_EQ(ADConfig::Instance().GetAll().size(), compiled.Of<ADConfig>().size());

    // With every file present the preload loads all ten; the never-loaded tables' files are not needed.
    AllConfigTables::ForEach([&]<class Table>() { source.Remove(Table::FileName); });
    PreloadConfigTables::ForEach([&]<class Table>() { source.Put(Table::FileName, TableCompiler::WriteTable(compiled.Of<Table>())); });
    ConfigLoader::PreloadAll();
    EXPECT_EQ(UIConfig::Instance().GetAll().size(), compiled.Of<UIConfig>().size());
    // The text holds a letter outside ASCII, so this also shows that such bytes survive the
    // compile and the load unchanged.
    EXPECT_EQ(LanguageTextConfig::Instance().Get(1040016)->Text3, "Pilti ei õnnestunud salvestada.");
}
