/*
 * Fetches the raw bytes of a config table by path. A replaceable loader, shared by the whole
 * process, decides where they come from; while none is set, the resource manager is asked. Failure
 * to find the bytes is reported as an empty optional, which keeps it distinct from an asset that
 * exists but has no bytes.
 */
#include "config/ConfigFileSource.h"

#include <fstream>
#include <iterator>

#include "core/assets/ResourceManager.h"
#include "platform/engine/assets/TextAsset.h"

namespace seekpix {

namespace {

ConfigFileSource::Loader& CurrentLoader() {
    static ConfigFileSource::Loader loader;
    return loader;
}

}  // namespace

std::optional<ConfigFileSource::Bytes> ConfigFileSource::Load(const std::string& path) {
    // An installed loader has the last word: when it returns nothing, the resource manager is not
    // tried.
    if (CurrentLoader()) return CurrentLoader()(path);
    return FromResourceManager(path);
}

void ConfigFileSource::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

std::optional<ConfigFileSource::Bytes> ConfigFileSource::FromResourceManager(const std::string& path) {
    // The resource manager reports a missing asset itself; here it is only "no bytes".
    const auto asset = ResourceManager::Instance().LoadAsset<plat::engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    const auto bytes = asset->bytes();
    return Bytes(bytes.begin(), bytes.end());
}

ConfigFileSource::Loader ConfigFileSource::FolderLoader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<Bytes> {
        const std::filesystem::path relative(path);
        // Joining an absolute path to the folder would drop the folder, and an empty path would
        // name the folder itself.
        if (path.empty() || relative.is_absolute()) return std::nullopt;
        // The test is by whole component, so "a/../b" is refused while a name such as "a..b"
        // passes.
        for (const auto& part : relative)
            if (part == "..") return std::nullopt;
        return ReadFile(folder / relative);
    };
}

std::optional<ConfigFileSource::Bytes> ConfigFileSource::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; directories
    // are turned away here too.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace seekpix
