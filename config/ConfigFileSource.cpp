#include "config/ConfigFileSource.h"

#include <fstream>
#include <iterator>

namespace seekpix {

namespace {

ConfigFileSource::Loader& CurrentLoader() {
    static ConfigFileSource::Loader loader;
    return loader;
}

std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

std::optional<ConfigFileSource::Bytes> ConfigFileSource::Load(const std::string& path) {
    if (CurrentLoader()) return CurrentLoader()(path);
    // Asset paths are relative names below the content folder; one that tries to leave it names no asset.
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return ReadFile(Root() / relative);
}

void ConfigFileSource::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

void ConfigFileSource::SetRootFolder(std::filesystem::path folder) { Root() = std::move(folder); }

const std::filesystem::path& ConfigFileSource::RootFolder() { return Root(); }

std::optional<ConfigFileSource::Bytes> ConfigFileSource::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace seekpix
