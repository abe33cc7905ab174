#pragma once
// A small store of named int, float and string values kept between runs, as the file PlayerPrefs.json in
// the persistent data folder (private: 0600). Values are read from the file on first use (and again after the
// data folder changes); Save writes them back, and the engine saves changes not yet saved when it shuts down.
// A key holds one value of one kind: setting it with another kind replaces it, and reading it as another kind
// gives the default.
//
// A file that is not exactly what Save writes (not JSON, a member it does not know or lacks, a value of the
// wrong kind) is moved aside as PlayerPrefs.json.damaged with a warning, so that the next save cannot destroy
// it; the values that could be read from it stay in use.
#include <string>
#include <string_view>

namespace plat::engine {

class PlayerPrefs {
public:
    static constexpr const char* FileName = "PlayerPrefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file atomically (a temporary file, flushed to disk, renamed over the old one; a failed write
    // leaves the old file and no temporary one). A failure is logged as an error; the values stay in memory.
    static void Save();
    // Saves only when something changed since the last load or save (the engine's shutdown).
    static void SaveIfChanged();

    // Test fixtures: forgets the values in memory (the file stays).
    static void Reset();
};

}  // namespace plat::engine
