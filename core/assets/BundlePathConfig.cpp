#include "core/assets/BundlePathConfig.h"

#include <utility>

namespace seekpix {
namespace {

std::string& Folder() {
    static std::string folder = "StreamingAssets";
    return folder;
}

bool IsLowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsAlnum(char c) { return IsLowerAlnum(c) || (c >= 'A' && c <= 'Z'); }

}  // namespace

const std::string& BundlePathConfig::StreamingAssetsPath() { return Folder(); }

void BundlePathConfig::SetStreamingAssetsPath(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder() = std::move(folder);
}

std::string BundlePathConfig::ManifestBundlePath() {
    return Folder() + std::string(ManifestBundleRelativePath);
}

std::string BundlePathConfig::GetConfigPath() { return std::string(ConfigFolder); }

bool BundlePathConfig::IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > MaxBundleNameLength || !IsLowerAlnum(name.front())) return false;
    for (char c : name)
        if (!IsLowerAlnum(c) && c != '.' && c != '_' && c != '-') return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<std::string> BundlePathConfig::BundleFilePath(std::string_view name) {
    if (!IsValidBundleName(name)) return std::nullopt;
    return Folder() + "/" + std::string(name);
}

bool BundlePathConfig::IsValidAssetPath(std::string_view path) {
    if (path.empty() || path.size() > MaxAssetPathLength) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (!IsAlnum(c) && c != '.' && c != '_' && c != '-') return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string_view BundlePathConfig::AssetNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace seekpix
