/*
 * Holds the data folder path behind a mutex and builds save paths from it; the environment
 * supplies the default at first use.
 */
#include "core/util/PathConfig.h"

#include <cstdlib>
#include <mutex>

namespace seekpix {
namespace {

std::string DefaultDataPath() {
    // A relative or empty value is passed over, falling back to HOME and then to a folder relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/seekpix";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.local/share/seekpix";
    return "seekpix-data";
}

struct DataPath {
    std::mutex mutex;
    std::string path = DefaultDataPath();
};

DataPath& State() {
    static DataPath state;
    return state;
}

}  // namespace

std::string PathConfig::PersistentDataPath() {
    std::lock_guard lock(State().mutex);
    // The copy is made while the lock is held.
    return State().path;
}

// "/data//" becomes "/data", while "/" stays.
void PathConfig::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::lock_guard lock(State().mutex);
    State().path = std::move(path);
}

std::string PathConfig::SaveFileFormat() { return PersistentDataPath() + "/" + SaveFileRelativeFormat; }

std::string PathConfig::Format(const std::string& pattern, const std::string& name) {
    std::string result = pattern;
    const auto placeholder = result.find("{0}");
    if (placeholder != std::string::npos) result.replace(placeholder, 3, name);
    return result;
}

}  // namespace seekpix
