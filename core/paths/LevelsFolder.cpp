/*
 * Maps level names to files in one optional, process-wide folder and reads or writes their text.
 * Read and Write both go through FileOf, which accepts plain names alone, so the check cannot be
 * bypassed by either.
 */
#include "core/paths/LevelsFolder.h"

#include <algorithm>
#include <cctype>

#include "core/paths/PathConfig.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/PrivateStorage.h"

namespace seekpix {
namespace {

std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// "level_12" passes; "../x" fails on its leading dot and "a/b" on the slash.
bool PlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() > 200) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative char values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

void LevelsFolder::Set(std::optional<std::filesystem::path> folder) { Folder() = std::move(folder); }

const std::optional<std::filesystem::path>& LevelsFolder::Get() { return Folder(); }

std::optional<std::filesystem::path> LevelsFolder::FileOf(std::string_view levelFile) {
    if (!Folder() || !PlainFileName(levelFile)) return std::nullopt;
    return *Folder() / PathConfig::Format(FileFormat, std::string(levelFile));
}

std::optional<std::string> LevelsFolder::Read(std::string_view levelFile) {
    const auto file = FileOf(levelFile);
    // No folder, a refused name and a missing file all look the same to the caller.
    if (!file) return std::nullopt;
    return plat::engine::PrivateStorage::ReadText(file->string());
}

void LevelsFolder::Write(std::string_view levelFile, const std::string& text) {
    const auto file = FileOf(levelFile);
    // Unlike Read, Write treats this as an error, since the text would otherwise be lost silently.
    if (!file) throw plat::engine::IOException("no levels folder for the level file \"" + std::string(levelFile) + "\"");
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    if (error) throw plat::engine::IOException("cannot create " + file->parent_path().string() + ": " + error.message());
    plat::engine::PrivateStorage::WriteAtomically(file->string(), text, FileMode);
}

}  // namespace seekpix
