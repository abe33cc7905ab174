#pragma once
// Where config table bytes come from: the one seam between the tables and the asset layer. The game asks
// for the text asset at a table's path; tests and tools hand in bytes from memory or a folder instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace seekpix {

class ConfigFileSource {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Returns the asset's bytes, or nothing when no asset is at the path.
    using Loader = std::function<std::optional<Bytes>(const std::string& path)>;

    static std::optional<Bytes> Load(const std::string& path);

    // Replaces where bytes come from (an empty loader restores the folder reader).
    static void SetLoader(Loader loader);
    // The folder reader: the asset at path is the file folder/path. Until the asset bundles serve text
    // assets, the game reads its tables from the folder the content pipeline stages them into.
    static void SetRootFolder(std::filesystem::path folder);
    static const std::filesystem::path& RootFolder();

    static std::optional<Bytes> ReadFile(const std::filesystem::path& file);
};

}  // namespace seekpix
