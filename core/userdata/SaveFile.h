#pragma once
// The file work of the save files, done so that no failure can cost the player a saved file: a save goes to
// a temporary file beside the old one and is renamed over it only once it is whole on disk, so a crash or a
// full disk mid-save leaves the old file as it was; a file that cannot be read as a record is moved aside
// under a new name instead of being overwritten.
#include <optional>
#include <string>

namespace seekpix {

class SaveFile {
public:
    // The file's text, or none when no file exists at path. Throws IOException when it exists but cannot be
    // read.
    static std::optional<std::string> ReadText(const std::string& path);

    // Replaces the file at path with text, atomically. Throws IOException; the old file is then untouched.
    static void WriteAtomically(const std::string& path, const std::string& text);

    // Moves the file at path to a free name beside it (path + ".damaged", then ".damaged-2", ...) and returns
    // that name. Throws IOException when it cannot be moved.
    static std::string SetAside(const std::string& path);

    static bool DirectoryExists(const std::string& directory);
    // Creates the directory and its parents. Throws IOException.
    static void CreateDirectories(const std::string& directory);

    static constexpr const char* TemporarySuffix = ".saving";
    static constexpr const char* DamagedSuffix = ".damaged";
};

}  // namespace seekpix
