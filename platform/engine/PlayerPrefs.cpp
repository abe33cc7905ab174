#include "platform/engine/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace plat::engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / PlayerPrefs::FileName;
}

// The file: {"ints": {...}, "floats": {...}, "strings": {...}}. Kinds are kept apart so that a float that
// happens to be whole reads back as a float.
void Load(PrefsState& s) {
    s.values.clear();
    s.loaded = true;
    s.loadedFrom = Application::persistentDataPath();
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const auto root = nlohmann::json::parse(text.str());
        if (auto it = root.find("ints"); it != root.end() && it->is_object())
            for (const auto& [k, v] : it->items())
                if (v.is_number_integer()) s.values[k] = v.get<int>();
        if (auto it = root.find("floats"); it != root.end() && it->is_object())
            for (const auto& [k, v] : it->items())
                if (v.is_number()) s.values[k] = v.get<float>();
        if (auto it = root.find("strings"); it != root.end() && it->is_object())
            for (const auto& [k, v] : it->items())
                if (v.is_string()) s.values[k] = v.get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        // The damaged file stays on disk until the next Save replaces it; the game starts from defaults.
        Debug::LogWarning(std::string("preferences file unreadable, starting empty: ") + e.what());
        s.values.clear();
    }
}

PrefsState& Loaded() {
    auto& s = State();
    if (!s.loaded || s.loadedFrom != Application::persistentDataPath()) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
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
    if (State().dirty) Save();
}

void PlayerPrefs::Save() {
    auto& s = Loaded();
    nlohmann::json root = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [k, v] : s.values) {
        if (const int* i = std::get_if<int>(&v)) root["ints"][k] = *i;
        else if (const float* f = std::get_if<float>(&v)) root["floats"][k] = *f;
        else root["strings"][k] = std::get<std::string>(v);
    }
    const auto path = FilePath();
    const auto temporary = std::filesystem::path(path.string() + ".tmp");
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << root.dump();
        if (!out.flush()) {
            Debug::LogError("preferences not saved: cannot write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Debug::LogError("preferences not saved: " + ec.message());
        return;
    }
    s.dirty = false;
}

void PlayerPrefs::Reset() { State() = PrefsState{}; }

}  // namespace plat::engine
