#pragma once
// Where config table bytes come from: the one seam between the tables and the asset layer. The game asks
// the resource manager for the text asset at a table's path; tests, tools and benchmarks hand in bytes
// from memory or from a folder of staged table files instead.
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

    // Replaces where bytes come from; an empty loader restores the resource manager.
    static void SetLoader(Loader loader);

    // The resource manager's text asset at path. The asset stays in its cache: tables never release it.
    static std::optional<Bytes> FromResourceManager(const std::string& path);
    // A loader that reads the asset at path from the file folder/path. A path that is absolute or climbs
    // out of the folder names no asset.
    static Loader FolderLoader(std::filesystem::path folder);

    static std::optional<Bytes> ReadFile(const std::filesystem::path& file);
};

}  // namespace seekpix
