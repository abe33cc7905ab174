#pragma once
// The level designers' folder of placement files (seekpix --levels-dir, or the source tree's content/levels
// for the level editor): the editor reads and writes a level's file there, and the game, when given the
// folder, reads a level's file there before the one packed in its bundles, so that a refined level plays at
// once. A level's file is its LevelFile name (the editor names it by the picture index, which the content
// makes the same) with FileFormat around it.
//
// The names come from the level table: one that is not a plain file name (letters, digits, '.', '-', '_',
// not starting with '.') could reach outside the folder, and names no file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace seekpix {

class LevelsFolder {
public:
    static constexpr const char* FileFormat = "{0}.json";
    // Placement files are the project's sources, read by the build and kept in version control.
    static constexpr unsigned FileMode = 0644;

    static void Set(std::optional<std::filesystem::path> folder);
    static const std::optional<std::filesystem::path>& Get();

    // The file of a level file name in the folder; none without a folder or for a name that is no plain
    // file name.
    static std::optional<std::filesystem::path> FileOf(std::string_view levelFile);
    // That file's text; none when there is no such file. Throws IOException when it exists but cannot be
    // read.
    static std::optional<std::string> Read(std::string_view levelFile);
    // Replaces (or creates) the file, and the folder when it is missing, atomically. Throws IOException.
    static void Write(std::string_view levelFile, const std::string& text);
};

}  // namespace seekpix
