/*
 * Builds paths below the app's data folder and fills names into patterns.
 */
#include "core/paths/PathConfig.h"

#include "platform/engine/Application.h"

namespace seekpix {

// Trailing slashes go, so callers can add their own: "/data//" becomes "/data", while "/" stays.
std::string PathConfig::PersistentDataPath() {
    std::string path = plat::engine::Application::persistentDataPath();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string PathConfig::SaveFileFormat() { return PersistentDataPath() + "/" + SaveFileRelativeFormat; }

std::string PathConfig::Format(const std::string& pattern, const std::string& name) {
    std::string result = pattern;
    const auto placeholder = result.find("{0}");
    // Replaces the first placeholder; a pattern without one is returned unchanged.
    if (placeholder != std::string::npos) result.replace(placeholder, 3, name);
    return result;
}

}  // namespace seekpix
