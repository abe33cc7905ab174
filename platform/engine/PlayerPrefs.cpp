/*
 * Holds the preferences in one shared map and mirrors them to a JSON file. Reads and writes reach
 * the map through Loaded, which reads the file on first use or when the data folder is no longer
 * the one last read. Setters change only the map and mark it dirty; Save sorts the values into
 * sections by kind and clears the mark once the file is written. A file that fails the check is
 * moved aside, and if that fails too, saving is refused.
 */
#include "platform/engine/PlayerPrefs.h"

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/PrivateStorage.h"

namespace plat::engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    // The transparent comparison lets find and contains take a string_view without building a
    // string for each lookup.
    std::map<std::string, Value, std::less<>> values;
    // The data folder the values came from, not the file's path; Loaded compares it with the
    // current folder.
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
    bool keepFile = false;  // a damaged file that could not be moved aside must not be overwritten
};

constexpr const char* DamagedSuffix = ".damaged";

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / PlayerPrefs::FileName;
}

// The file: {"ints": {...}, "floats": {...}, "strings": {...}}. Kinds are kept apart so that a float that
// happens to be whole reads back as a float.
//
// Returns what is wrong with a text that is not exactly such a file (the values that could be read are
// kept), or nothing.
std::string Read(const std::string& text, PrefsState& s) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return std::string("not JSON: ") + e.what();
    }
    if (!root.is_object()) return "not a JSON object";
    std::string problem;
    // Only the first problem is kept for the message, while reading goes on to collect the
    // remaining good values.
    const auto note = [&](const std::string& what) {
        if (problem.empty()) problem = what;
    };
    for (const auto& [section, values] : root.items()) {
        if (section != "ints" && section != "floats" && section != "strings") {
            note("unknown member \"" + section + "\"");
            continue;
        }
        if (!values.is_object()) {
            note("\"" + section + "\" is not an object");
            continue;
        }
        for (const auto& [k, v] : values.items()) {
            // The range is checked before the conversion, so 3000000000 is reported as a problem
            // instead of being cut down to some other int.
            if (section == "ints" && v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
                v <= std::numeric_limits<int>::max())
                s.values[k] = v.get<int>();
            else if (section == "floats" && v.is_number()) s.values[k] = v.get<float>();
            else if (section == "strings" && v.is_string()) s.values[k] = v.get<std::string>();
            else note("\"" + section + "." + k + "\" is not of its kind");
        }
    }
    // Save writes all three sections even when they are empty, so a missing one marks the file as
    // damaged: for {"ints": {}} the problem reported is the missing "floats".
    for (const char* section : {"ints", "floats", "strings"})
        if (!root.contains(section)) note(std::string("member \"") + section + "\" is missing");
    return problem;
}

void Load(PrefsState& s) {
    s.values.clear();
    // Set before the file is read, so a missing or unreadable file is not tried again on every
    // access.
    s.loaded = true;
    s.keepFile = false;
    s.loadedFrom = Application::persistentDataPath();
    const std::string path = FilePath().string();
    std::optional<std::string> text;
    std::string problem;
    try {
        text = PrivateStorage::ReadText(path);
    } catch (const IOException& e) {
        problem = e.what();
    }
    // Neither text nor an error means there is no file to take values from, and the store simply
    // starts empty.
    if (!text && problem.empty()) return;
    if (text) problem = Read(*text, s);
    if (problem.empty()) return;
    // A damaged file goes aside, as the saved records' do, so the next save cannot destroy what may still be
    // recovered from it; what could be read stays in use.
    try {
        const std::string keptAs = PrivateStorage::SetAside(path, DamagedSuffix);
        Debug::LogWarning("preferences file " + path + " was damaged (" + problem + "); kept as " + keptAs);
    } catch (const IOException& e) {
        // From here on Save refuses to write, because the damaged file still stands under the name
        // it would replace.
        s.keepFile = true;
        Debug::LogError("preferences file " + path + " was damaged (" + problem + ") and cannot be moved aside (" +
                        e.what() + "); it is not saved over in this run");
    }
}

PrefsState& Loaded() {
    auto& s = State();
    // Comparing the folder on every access makes a change of the data path take effect at the next
    // read or write, without a separate call.
    if (!s.loaded || s.loadedFrom != Application::persistentDataPath()) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Kinds are not converted: a key set to the int 3 gives the fallback when read as a float, not
    // 3.0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    // The assignment replaces the whole variant, so a string or float held under this key before
    // is gone.
    Loaded().values[std::string(key)] = value;
    State().dirty = true;
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Loaded().values[std::string(key)] = value;
    State().dirty = true;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Loaded().values[std::string(key)] = std::string(value);
    State().dirty = true;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(key); }
void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    // Deleting a key that does not exist leaves the dirty mark alone, so it causes no write at
    // shutdown.
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
        State().dirty = true;
    }
}
void PlayerPrefs::DeleteAll() {
    Loaded().values.clear();
    State().dirty = true;
}

void PlayerPrefs::SaveIfChanged() {
    // Looks at the state directly rather than through Loaded, so a run that changed nothing does
    // not read the file here.
    if (State().dirty) Save();
}

void PlayerPrefs::Save() {
    // Going through Loaded matters even with no earlier access: the stored values are read first,
    // so saving does not replace them with an empty set.
    auto& s = Loaded();
    // The empty sections are created up front because Read treats a file without one of them as
    // damaged.
    nlohmann::json root = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [k, v] : s.values) {
        if (const int* i = std::get_if<int>(&v)) root["ints"][k] = *i;
        else if (const float* f = std::get_if<float>(&v)) root["floats"][k] = *f;
        else root["strings"][k] = std::get<std::string>(v);
    }
    // This return and the one after a failed write leave the dirty mark set, so SaveIfChanged will
    // try again.
    if (s.keepFile) {
        Debug::LogError("preferences not saved: the damaged file " + FilePath().string() + " is kept");
        return;
    }
    try {
        // The folder has to exist before the file can be written into it, which may not be so on a
        // first run.
        PrivateStorage::CreateFolders(FilePath().parent_path().string());
        // A string that is not valid UTF-8 is written with replacement characters rather than not at all.
        PrivateStorage::WriteAtomically(FilePath().string(),
                                        root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const IOException& e) {
        Debug::LogError(std::string("preferences not saved: ") + e.what());
        return;
    }
    s.dirty = false;
}

// A fresh state also clears the loaded, dirty and keepFile marks, so unsaved changes are dropped
// and the next access reads the file again.
void PlayerPrefs::Reset() { State() = PrefsState{}; }

}  // namespace plat::engine
