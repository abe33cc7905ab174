#pragma once
// Compiles the readable table sources (one CSV file per table, a header row of the column names in file
// order, then one record per row) into the binary table files that the game loads. Rows are parsed into the
// same row classes that the game reads, and written column by column through the same schema.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/tables/AllConfigTables.h"
#include "tools/tablec/CsvReader.h"
#include "tools/tablec/TableSourceError.h"

namespace seekpix::tablec {

template <class... Tables>
using RowVectors = std::tuple<std::vector<typename Tables::RowType>...>;

// The parsed rows of every table, in source order.
struct CompiledTables {
    AllConfigTables::Apply<RowVectors> Rows;

    template <class Table>
    std::vector<typename Table::RowType>& Of() {
        return std::get<std::vector<typename Table::RowType>>(Rows);
    }
    template <class Table>
    const std::vector<typename Table::RowType>& Of() const {
        return std::get<std::vector<typename Table::RowType>>(Rows);
    }
};

class TableCompiler {
public:
    // The asset bundle that carries the config tables, and the kind of asset each table file is.
    static constexpr std::string_view ConfigBundleName = "config";
    static constexpr std::string_view AssetKind = "text";

    // Parses one table's source. Fails with TableSourceError for a header that is not the table's columns,
    // a record with the wrong number of cells, a cell that is not of its column's type, or a repeated Id.
    template <class Table>
    static std::vector<typename Table::RowType> ParseRows(std::string_view csv, const std::string& source);

    // The table file of the rows: payload length, row count, then every column of every row.
    template <class Row>
    static std::vector<std::uint8_t> WriteTable(const std::vector<Row>& rows);

    // Reads <sourceDir>/<Table>.csv for every table. A missing source, or a source that names no table,
    // fails: the sources are the whole set.
    static CompiledTables ParseFolder(const std::filesystem::path& sourceDir);

    // Writes every table file to <outDir>/<asset path> and the packer's listing; returns the asset paths.
    static std::vector<std::string> WriteFolder(const CompiledTables& tables, const std::filesystem::path& outDir,
                                                const std::filesystem::path& listing);

    // Parses one cell as a column value; throws TableSourceError with what was wrong.
    static void ParseCell(std::string_view cell, std::int32_t& out);
    static void ParseCell(std::string_view cell, float& out);
    static void ParseCell(std::string_view cell, bool& out);
    static void ParseCell(std::string_view cell, std::string& out);
    static void ParseCell(std::string_view cell, std::vector<std::int32_t>& out);
    static void ParseCell(std::string_view cell, std::vector<std::string>& out);
};

template <class Table>
std::vector<typename Table::RowType> TableCompiler::ParseRows(std::string_view csv, const std::string& source) {
    using Row = typename Table::RowType;
    constexpr std::size_t columnCount = std::size(Row::Columns);
    const std::vector<CsvRecord> records = CsvReader::Parse(csv, source);
    if (records.empty()) throw TableSourceError(source + ": no header row");

    const CsvRecord& header = records.front();
    bool headerOk = header.Cells.size() == columnCount;
    for (std::size_t c = 0; headerOk && c < columnCount; ++c) headerOk = header.Cells[c] == Row::Columns[c].Name;
    if (!headerOk) {
        std::string expected;
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (c > 0) expected.push_back(',');
            expected += Row::Columns[c].Name;
        }
        throw TableSourceError(source + ":" + std::to_string(header.Line) + ": header must be " + expected);
    }

    std::vector<Row> rows;
    std::unordered_map<std::int32_t, std::size_t> lineOfId;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const std::string where = source + ":" + std::to_string(record.Line);
        if (record.Cells.size() != columnCount)
            throw TableSourceError(where + ": " + std::to_string(record.Cells.size()) + " cells, the table has " +
                                   std::to_string(columnCount) + " columns");
        Row row;
        std::size_t c = 0;
        Row::VisitColumns(row, [&](const ConfigColumnInfo& info, auto& field) {
            try {
                ParseCell(record.Cells[c], field);
            } catch (const TableSourceError& e) {
                throw TableSourceError(where + ": column " + std::string(info.Name) + " (" +
                                       std::string(ConfigColumnTypeName(info.Type)) + "): " + e.what());
            }
            ++c;
        });
        // The game keeps the later of two rows with one id; in a source that is always a slip.
        const auto [it, added] = lineOfId.emplace(row.Id, record.Line);
        if (!added)
            throw TableSourceError(where + ": Id " + std::to_string(row.Id) + " repeats the row of line " +
                                   std::to_string(it->second));
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class Row>
std::vector<std::uint8_t> TableCompiler::WriteTable(const std::vector<Row>& rows) {
    BinaryStream payload;
    payload.Write(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows)
        Row::VisitColumns(row, [&](const ConfigColumnInfo&, const auto& field) { ConfigColumnIO::Write(payload, field); });
    const std::vector<std::uint8_t> body = payload.ToArray();
    BinaryStream file;
    file.Write(static_cast<std::int32_t>(body.size()));
    file.WriteBytesPadded(body, static_cast<std::int32_t>(body.size()));
    return file.ToArray();
}

}  // namespace seekpix::tablec
