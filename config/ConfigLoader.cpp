/*
 * Takes a table from its file name to a stream over its rows. The name is placed in the path
 * pattern, the bytes are fetched through ConfigFileSource, and the four-byte length at the front
 * is read to bound the payload behind it. Preloading runs the Load of each table in the
 * PreloadConfigTables list.
 */
#include "config/ConfigLoader.h"

#include "config/ConfigFileSource.h"
#include "core/assets/BundlePathConfig.h"
#include "config/tables/AllConfigTables.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {

namespace {

// Fills {0} and {1} of a pattern; nothing else in it is special.
std::string FormatPattern(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Near the end compare sees fewer than three characters and simply does not match.
        // Inserted text is not scanned again, so a file name containing "{0}" stays as it is.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 2;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

}  // namespace

std::string ConfigLoader::GetConfigPath() { return BundlePathConfig::GetConfigPath(); }

std::string ConfigLoader::TablePath(std::string_view fileName) {
    return FormatPattern(ConfigPathFormat, GetConfigPath(), fileName);
}

std::optional<std::vector<std::uint8_t>> ConfigLoader::LoadConfigBytes(const std::string& path) {
    return ConfigFileSource::Load(path);
}

BinaryStream ConfigLoader::OpenPayload(const std::vector<std::uint8_t>& fileBytes) {
    // The header view is capped at the bytes present, so a file under four bytes fails in
    // ReadInt32, before the subtraction of 4 below could wrap around.
    BinaryStream header(fileBytes.data(), std::min<std::size_t>(fileBytes.size(), 4));
    const std::int32_t payloadLength = header.ReadInt32();
    if (payloadLength < 0)
        throw plat::engine::ArgumentException("table payload length out of range: " + std::to_string(payloadLength));
    // A length field larger than the file is no error: the rest of the file is the payload.
    const std::size_t rest = fileBytes.size() - 4;
    // For a 10-byte file rest is 6: a length of 100 gives a payload of 6, a length of 4 gives 4
    // and leaves the last two bytes unread.
    const std::size_t payload = std::min(rest, static_cast<std::size_t>(payloadLength));
    return BinaryStream(fileBytes.data() + 4, payload);
}

BinaryStream ConfigLoader::OpenTable(std::string_view fileName) {
    const std::string path = TablePath(fileName);
    const std::optional<std::vector<std::uint8_t>> bytes = LoadConfigBytes(path);
    if (!bytes) throw plat::engine::ArgumentException("config table file missing: " + path);
    return OpenPayload(*bytes);
}

void ConfigLoader::PreloadAll() {
    PreloadConfigTables::ForEach([]<class Table>() { Table::Instance().Load(); });
}

void ConfigLoader::LoadAll() { PreloadAll(); }

}  // namespace seekpix
