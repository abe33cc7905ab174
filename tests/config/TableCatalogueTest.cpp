// Every table's columns checked against the catalogue of the tables, written out here by hand: the row classes,
// their readers and the table compiler all come from one column list per table, so an edited column would
// pass every test that goes through that list. Here each table file is built from the catalogue alone, two
// rows whose values show any column read as another type (a small int read as a float is a denormal, a float
// read as an int is a large number), and read back through the game's own table load.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "config/Bytes.h"
#include "config/MemoryTableSource.h"
#include "config/tables/AllConfigTables.h"

using namespace seekpix;
using seekpix::test::Bytes;

namespace {

// The catalogue: for the tables the game reads, each column's name and type; for the others, their types.
const std::map<std::string_view, std::string_view> Catalogue = {
    {"ADConfig", "Id int, ADType int, MaxPerDay int"},
    {"BeautyConfig", "Id int, PictureName string"},
    {"LanguageTextConfig", "Id int, Text1 string, Text2 string, Text3 string, Text4 string, Text5 string, "
                           "Text6 string, Text7 string, Text8 string, Text9 string, Text10 string"},
    {"LevelItemConfig", "Id int, Name string, SceneSprite string, IconSprite string"},
    {"LanguageConfig", "Id int, Name string, Icon string, LanguageCode int, Label string"},
    {"LevelConfig", "Id int, LevelIndex int, PictureId int, ItemIds int list, LevelFile string"},
    {"UIConfig", "Id int, Name string, Layer int, WindowType int, ShowMode int, Package string, Component string, "
                 "Batching bool, DestroyMode int"},
    {"ShopConfig", "Id int, Name string, Value3 int, Amount int, Value5 int, Price int, Value7 string"},
    {"StoryConfig", "Id int, Role int, TextId int, Value4 int, PictureName string, VideoName string"},
    {"ExtraConfig01", "int, string, int, string, string, int list, string, string, string"},
    {"ExtraConfig02", "int, string, string, string, int, int, int, string, int list, string"},
    {"ExtraConfig03", "int, string, string, int list, int list"},
    {"ExtraConfig04", "int, string, int list, int, int list, int, int list, int list, string, string, string, string, "
                      "string, string"},
    {"ExtraConfig05", "int, string"},
    {"ExtraConfig06", "int, int list, int, int, int, int"},
    {"ExtraConfig07", "int, string, int, string, string, string, int list, int, string"},
    {"ExtraConfig08", "int, string, string, int, int list, int, int, int"},
    {"ExtraConfig09", "int, string, string, float, int, string"},
    {"ExtraConfig10", "int, int, string, int, int, int, int, int, int, int, int, int, int, string, int, int, int, "
                      "string, string, int list, int"},
    {"ExtraConfig11", "int, int, int, int list, int list, int list, int list"},
    {"ExtraConfig12", "int, string, int, string, int"},
    {"ExtraConfig13", "int, int, string, int, string list, int, string, string list, int, int, float, int"},
    {"ExtraConfig14", "int, int, int, int, string, int, int, int, string, int list, int, int"},
    {"ExtraConfig15", "int, int, string, string, string, string, string, int, int"},
    {"ExtraConfig16", "int, string, int, int, int, int, float, int, int, int, int, int list, int list, string, string, "
                      "int, int, string, string"},
    {"ExtraConfig17", "int, string, int list, string"},
    {"ExtraConfig18", "int, int, string, int, int list, string, string, int, int, int, int, string, string"},
    {"ExtraConfig19", "int, int, int, int, int, int, float, float, float, float, float, string, string"},
    {"ExtraConfig20", "int, string, string"},
    {"ExtraConfig21", "int, string, string, int, string, string, string, float"},
    {"ExtraConfig22", "int, int, string, string, int, int list, int list, int, int, int, string, string, string"},
    {"ExtraConfig23", "int, string, string list, string list, string, string, int, int, int, int, string, string, int"},
    {"ExtraConfig24", "int, string, string, int list, int list"},
    {"ExtraConfig25", "int, string, string, int list, int list, string, string, string"},
    {"ExtraConfig26", "int, string, string, int, int"},
    {"ExtraConfig27", "int, int, string, int, int, int"},
    {"ExtraConfig28", "int, string, int"},
    {"ExtraConfig29", "int, string, int, int, string"},
    {"ExtraConfig30", "int, int, int, int, int, int, float, float, float, float, float, string, string, string"},
    {"ExtraConfig31", "int, string, int, int, int, int, int list, int list, int list, string, int list"},
    {"ExtraConfig32", "int, string, int, string, int, int, int, string, int list, int, string"},
    {"ExtraConfig33", "int, string, int list, string"},
    {"ExtraConfig34", "int, string, int, string"},
    {"ExtraConfig35", "int, int list, int list, int list, string"},
};

struct CatalogueColumn {
    std::string name;  // empty where the catalogue gives none
    std::string type;  // "int", "float", "bool", "string", "int list", "string list"
};

std::vector<CatalogueColumn> ColumnsOf(std::string_view table) {
    std::vector<CatalogueColumn> columns;
    std::stringstream list{std::string(Catalogue.at(table))};
    for (std::string entry; std::getline(list, entry, ',');) {
        entry.erase(0, entry.find_first_not_of(' '));
        CatalogueColumn column;
        for (const char* type : {"string list", "int list", "string", "float", "bool", "int"}) {
            const std::string_view t = type;
            if (entry.size() >= t.size() && entry.compare(entry.size() - t.size(), t.size(), t) == 0) {
                column.type = type;
                column.name = entry.substr(0, entry.size() - t.size());
                if (!column.name.empty()) column.name.pop_back();  // the blank before the type
                break;
            }
        }
        columns.push_back(column);
    }
    return columns;
}

const char* TypeName(ConfigColumnType type) {
    switch (type) {
        case ConfigColumnType::Int: return "int";
        case ConfigColumnType::Float: return "float";
        case ConfigColumnType::Bool: return "bool";
        case ConfigColumnType::String: return "string";
        case ConfigColumnType::IntList: return "int list";
        case ConfigColumnType::StringList: return "string list";
    }
    return "?";
}

// The value of column c in row r, chosen so that no two columns or rows share one and a swap shows.
std::int32_t IntValue(int r, int c) { return 100 * (r + 1) + c; }
float FloatValue(int r, int c) { return 1.5f + static_cast<float>(r) + static_cast<float>(c) / 8.0f; }
bool BoolValue(int r) { return r == 0; }
std::string TextValue(int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); }
std::vector<std::int32_t> IntListValue(int r, int c) { return {IntValue(r, c), -c, 7}; }
std::vector<std::string> TextListValue(int r, int c) { return {TextValue(r, c), "x"}; }

Bytes FileFromCatalogue(const std::vector<CatalogueColumn>& columns) {
    Bytes rows;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const std::string& type = columns[static_cast<std::size_t>(c)].type;
            if (type == "int") seekpix::test::PutI32(rows, IntValue(r, c));
            else if (type == "float") seekpix::test::PutF32(rows, FloatValue(r, c));
            else if (type == "bool") rows.push_back(BoolValue(r) ? 2 : 0);
            else if (type == "string") seekpix::test::PutText(rows, TextValue(r, c));
            else if (type == "int list") {
                const auto list = IntListValue(r, c);
                seekpix::test::PutText(rows, std::to_string(list[0]) + ";" + std::to_string(list[1]) + ";" +
                                                 std::to_string(list[2]));
            } else {
                const auto list = TextListValue(r, c);
                seekpix::test::PutText(rows, list[0] + ";" + list[1]);
            }
        }
    }
    return seekpix::test::TableFile(2, rows);
}

// Compares one loaded row's fields, in the code's column order, with what the catalogue put in the file.
template <class Row>
void ExpectRow(const Row& row, int r, std::string_view table) {
    int c = 0;
    Row::VisitColumns(row, [&](const ConfigColumnInfo& info, const auto& value) {
        const std::string where = std::string(table) + " column " + std::to_string(c + 1) + " (" +
                                  std::string(info.Name) + ") of row " + std::to_string(r + 1);
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::int32_t>) EXPECT_EQ(value, IntValue(r, c)) << where;
        else if constexpr (std::is_same_v<V, float>) EXPECT_EQ(value, FloatValue(r, c)) << where;
        else if constexpr (std::is_same_v<V, bool>) EXPECT_EQ(value, BoolValue(r)) << where;
        else if constexpr (std::is_same_v<V, std::string>) EXPECT_EQ(value, TextValue(r, c)) << where;
        else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) EXPECT_EQ(value, IntListValue(r, c)) << where;
        else EXPECT_EQ(value, TextListValue(r, c)) << where;
        ++c;
    });
}

struct CheckTable {
    test::MemoryTableSource& source;
    int* checked;

    template <class Table>
    void operator()() {
        using Row = typename Table::RowType;
        const std::string_view name = Table::FileName;
        ASSERT_TRUE(Catalogue.contains(name)) << name << " is not in the catalogue";
        const auto columns = ColumnsOf(name);
        ++*checked;

        // The code's list against the catalogue's, column by column.
        ASSERT_EQ(std::size(Row::Columns), columns.size()) << name << ": number of columns";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(TypeName(Row::Columns[i].Type), columns[i].type) << name << " column " << i + 1;
            if (!columns[i].name.empty()) {
                EXPECT_EQ(Row::Columns[i].Name, columns[i].name) << name << " column " << i + 1;
            }
        }

        // A file made from the catalogue, through the game's load.
        source.Put(name, FileFromCatalogue(columns));
        Table table;
        table.Load();
        ASSERT_EQ(table.GetAll().size(), 2u) << name;
        for (int r = 0; r < 2; ++r) {
            const auto row = table.Get(IntValue(r, 0));
            ASSERT_TRUE(row) << name << " row " << r + 1;
            ExpectRow(*row, r, name);
        }
    }
};

}  // namespace

TEST(TableCatalogue, EveryTableReadsTheColumnsTheCatalogueGives) {
    test::MemoryTableSource source;
    int checked = 0;
    AllConfigTables::ForEach(CheckTable{source, &checked});
    EXPECT_EQ(checked, 44);
    EXPECT_EQ(Catalogue.size(), 44u);
}
