#pragma once
// The one shape of every config table, and the macro that makes a table from its column list.
//
// A table is declared once, by its columns in file order:
//
//     #define SEEKPIX_LEVEL_CONFIG_COLUMNS(X) X(Int, Id) X(Int, LevelIndex) ...
//     SEEKPIX_CONFIG_TABLE(LevelConfig, SEEKPIX_LEVEL_CONFIG_COLUMNS)
//
// From that one list come the row class's fields, its reader, its column descriptors and the visitor that
// the table compiler writes with, so a column can never differ between the writer and the reader.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "config/BinaryStream.h"
#include "config/ConfigColumn.h"
#include "config/ConfigLoader.h"
#include "config/ConfigRowMap.h"

namespace seekpix {

template <class Table, class Row>
class ConfigTable {
public:
    using RowType = Row;
    using RowPtr = std::shared_ptr<Row>;

    // The one table, loaded on first use. It becomes the instance only when its load succeeded, so a
    // failed load leaves it absent and the next call starts again from scratch.
    static Table& Instance() {
        if (!instance_) {
            auto table = std::make_unique<Table>();
            table->Load();
            instance_ = std::move(table);
        }
        return *instance_;
    }

    // Reads the table's file into Rows without emptying it first: rows of ids already present are
    // replaced in place, new ids are added at the end.
    void Load() {
        BinaryStream stream = ConfigLoader::OpenTable(Table::FileName);
        const std::int32_t count = stream.ReadInt32();
        if (count <= 0) return;
        // Every row takes at least its 4-byte id, so the payload bounds how many rows a count can mean.
        const std::size_t possible = std::min<std::size_t>(
            static_cast<std::size_t>(count), static_cast<std::size_t>(stream.Length() - stream.Position()) / 4);
        Rows.reserve(Rows.size() + possible);
        // The rows of one load live side by side in one block; each row handed out shares the block, so a
        // row stays valid for its holders as long as they keep it, as a row of its own would.
        const std::shared_ptr<Row[]> block = std::make_shared<Row[]>(possible);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            RowPtr row = i < possible ? RowPtr(block, &block[i]) : std::make_shared<Row>();
            row->Read(stream);
            const std::int32_t id = row->Id;
            Rows.Put(id, std::move(row));
        }
    }

    void Reload() {
        Rows.clear();
        Load();
    }

    const ConfigRowMap<Row>& GetAll() const { return Rows; }

    RowPtr Get(std::int32_t id) const { return Rows.Get(id); }

    ConfigRowMap<Row> Rows;

private:
    static inline std::unique_ptr<Table> instance_;
};

}  // namespace seekpix

#define SEEKPIX_CONFIG_ROW_FIELD(Type, Name) ::seekpix::ConfigColumnValue<::seekpix::ConfigColumnType::Type> Name{};
#define SEEKPIX_CONFIG_ROW_READ(Type, Name) \
    ::seekpix::ConfigColumnIO::Read<::seekpix::ConfigColumnType::Type>(stream, Name);
#define SEEKPIX_CONFIG_ROW_INFO(Type, Name) ::seekpix::ConfigColumnInfo{#Name, ::seekpix::ConfigColumnType::Type},
#define SEEKPIX_CONFIG_ROW_VISIT(Type, Name) visitor(::seekpix::ConfigColumnInfo{#Name, ::seekpix::ConfigColumnType::Type}, self.Name);

// Declares the row class <Table>Data and the table class <Table>, whose file name is the table's name.
#define SEEKPIX_CONFIG_TABLE(TableName, COLUMNS)                                                          \
    class TableName##Data {                                                                              \
    public:                                                                                              \
        COLUMNS(SEEKPIX_CONFIG_ROW_FIELD)                                                                \
        TableName##Data() = default;                                                                     \
        void Read(::seekpix::BinaryStream& stream) { COLUMNS(SEEKPIX_CONFIG_ROW_READ) }                  \
        static constexpr ::seekpix::ConfigColumnInfo Columns[] = {COLUMNS(SEEKPIX_CONFIG_ROW_INFO)};     \
        /* Calls visitor(info, field) for every column in file order; Self may be const. */             \
        template <class Self, class Visitor>                                                             \
        static void VisitColumns(Self& self, Visitor&& visitor) {                                        \
            COLUMNS(SEEKPIX_CONFIG_ROW_VISIT)                                                            \
        }                                                                                                \
        friend bool operator==(const TableName##Data&, const TableName##Data&) = default;                \
    };                                                                                                   \
    static_assert(TableName##Data::Columns[0].Name == "Id" &&                                            \
                      TableName##Data::Columns[0].Type == ::seekpix::ConfigColumnType::Int,              \
                  "column 1 of every table is its int Id");                                             \
    class TableName : public ::seekpix::ConfigTable<TableName, TableName##Data> {                        \
    public:                                                                                              \
        static constexpr std::string_view FileName = #TableName;                                         \
    };
