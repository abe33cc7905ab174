/*
 * Reads a folder of CSV sources into typed rows and writes them out as binary table files with a
 * tab-separated listing. Both directions walk the same list, AllConfigTables, so a table added
 * there is both read and written. ParseFolder hands each file to ParseRows, which picks a
 * ParseCell overload by the type of each field; WriteFolder then takes the finished rows.
 */
#include "tools/tablec/TableCompiler.h"

#include <fstream>
#include <set>
#include <sstream>

#include "config/ConfigFileSource.h"
#include "config/ConfigLoader.h"
#include "platform/engine/Exceptions.h"

namespace seekpix::tablec {

// The engine's exception is rethrown as TableSourceError because that is the type ParseRows
// catches to add file, line and column.
void TableCompiler::ParseCell(std::string_view cell, std::int32_t& out) {
    try {
        out = ConfigParseUtil::ParseInt(cell);
    } catch (const plat::engine::Exception& e) {
        throw TableSourceError(e.what());
    }
}

void TableCompiler::ParseCell(std::string_view cell, float& out) {
    try {
        out = ConfigParseUtil::ParseFloat(cell);
    } catch (const plat::engine::Exception& e) {
        throw TableSourceError(e.what());
    }
}

void TableCompiler::ParseCell(std::string_view cell, bool& out) {
    // The match is exact, so "True" or " 1" is refused.
    if (cell == "true" || cell == "1") out = true;
    else if (cell == "false" || cell == "0") out = false;
    else throw TableSourceError("not a bool (true, false, 1 or 0): \"" + std::string(cell) + "\"");
}

void TableCompiler::ParseCell(std::string_view cell, std::string& out) { out = std::string(cell); }

void TableCompiler::ParseCell(std::string_view cell, std::vector<std::int32_t>& out) {
    // The cell is checked by the very splitter that the game reads the column with.
    try {
        out = ConfigParseUtil::SplitToIntList(cell, ConfigParseUtil::ListSeparator);
    } catch (const plat::engine::Exception& e) {
        throw TableSourceError(e.what());
    }
}

void TableCompiler::ParseCell(std::string_view cell, std::vector<std::string>& out) {
    out = ConfigParseUtil::SplitToStringList(cell, ConfigParseUtil::ListSeparator);
}

CompiledTables TableCompiler::ParseFolder(const std::filesystem::path& sourceDir) {
    CompiledTables tables;
    std::set<std::string> known;
    AllConfigTables::ForEach([&]<class Table>() {
        const std::string name(Table::FileName);
        // Remembered for the scan below, which refuses a .csv file that belongs to no table, such
        // as one with a misspelt name.
        known.insert(name + ".csv");
        const std::filesystem::path file = sourceDir / (name + ".csv");
        const auto bytes = ConfigFileSource::ReadFile(file);
        if (!bytes) throw TableSourceError(file.string() + ": table source missing");
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        tables.Of<Table>() = ParseRows<Table>(text, file.string());
    });
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir, error)) {
        const std::string fileName = entry.path().filename().string();
        if (entry.path().extension() == ".csv" && !known.count(fileName))
            throw TableSourceError(entry.path().string() + ": no table of that name");
    }
    return tables;
}

std::vector<std::string> TableCompiler::WriteFolder(const CompiledTables& tables, const std::filesystem::path& outDir,
                                                    const std::filesystem::path& listing) {
    std::vector<std::string> assetPaths;
    // The listing is gathered in memory and written after the last table, so a table that fails to
    // write leaves the old listing as it was.
    std::ostringstream lines;
    AllConfigTables::ForEach([&]<class Table>() {
        const std::string assetPath = ConfigLoader::TablePath(Table::FileName);
        const std::filesystem::path file = outDir / assetPath;
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> bytes = WriteTable(tables.Of<Table>());
        // Binary mode keeps the bytes as they are; text mode would turn a 0x0A byte into two on
        // Windows.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw TableSourceError(file.string() + ": cannot write");
        // asset path, kind, source file, bundle, dependency bundles (none)
        lines << assetPath << '\t' << AssetKind << '\t' << std::filesystem::absolute(file).string() << '\t'
              << ConfigBundleName << '\t' << '\n';
        assetPaths.push_back(assetPath);
    });
    // An empty path means that no listing is wanted; the tables are written all the same.
    if (!listing.empty()) {
        if (listing.has_parent_path()) std::filesystem::create_directories(listing.parent_path());
        std::ofstream out(listing, std::ios::trunc);
        out << lines.str();
        if (!out) throw TableSourceError(listing.string() + ": cannot write");
    }
    return assetPaths;
}

}  // namespace seekpix::tablec
