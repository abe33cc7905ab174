#pragma once
// Shared steps of every config table load, and the level editor's preload of the tables the game reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/BinaryStream.h"

namespace seekpix {

class ConfigLoader {
public:
    // {0} is the config folder prefix, {1} the table's file name; the pattern adds the extension.
    static constexpr std::string_view ConfigPathFormat = "{0}{1}.bytes";

    static std::string GetConfigPath();
    // The asset path of a table file.
    static std::string TablePath(std::string_view fileName);
    // The bytes of the text asset at path, or nothing when no asset came back.
    static std::optional<std::vector<std::uint8_t>> LoadConfigBytes(const std::string& path);

    // Fetches a table's file and returns a stream over its payload, positioned at the row count. Fails
    // with an argument error when the file is missing or its length field is negative, with an end-of-data
    // error when the file is shorter than the length field.
    static BinaryStream OpenTable(std::string_view fileName);
    static BinaryStream OpenPayload(const std::vector<std::uint8_t>& fileBytes);

    // Loads the ten tables the game reads, in a fixed order, each once more after its Instance.
    static void PreloadAll();
    // Only calls PreloadAll.
    static void LoadAll();
};

}  // namespace seekpix
