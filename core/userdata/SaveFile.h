#pragma once
// The file work of the save files, in the app's private storage (see the engine's PrivateStorage, which does
// it): a save replaces its file atomically as a private file, so a crash or a full disk mid-save leaves the old
// file as it was; a file that cannot be read as a record is moved aside under a new name instead of being
// overwritten, and one whose members differ from the record's is copied aside before a save replaces it.
#include <optional>
#include <string>

#include "platform/engine/PrivateStorage.h"

namespace seekpix {

class SaveFile {
public:
    static constexpr const char* TemporarySuffix = plat::engine::PrivateStorage::TemporarySuffix;
    static constexpr const char* DamagedSuffix = ".damaged";
    static constexpr const char* MismatchedSuffix = ".mismatched";

    // The file's text, or none when no file exists at path. Throws IOException when it exists but cannot be
    // read.
    static std::optional<std::string> ReadText(const std::string& path) {
        return plat::engine::PrivateStorage::ReadText(path);
    }

    // Replaces the file at path with text, atomically. Throws IOException; the old file is then untouched.
    static void WriteAtomically(const std::string& path, const std::string& text) {
        plat::engine::PrivateStorage::WriteAtomically(path, text);
    }
    // The same, but the rename becomes durable only at the next SyncFolder of the file's folder: a save of
    // several records flushes their folder once.
    static void WriteAtomicallyWithoutFolderSync(const std::string& path, const std::string& text) {
        plat::engine::PrivateStorage::ReplaceWithoutFolderSync(path, text);
    }
    static std::string FolderOf(const std::string& path) {
        const auto slash = path.find_last_of('/');
        return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    static void SyncFolder(const std::string& folder) { plat::engine::PrivateStorage::SyncFolder(folder); }
    // Whether the file at path is still as a save of text left it: in place with text's byte count (not
    // removed, set aside or cut short) and no temporary file of an interrupted save beside it. Only then can
    // a save of the same text be skipped.
    static bool StillHolds(const std::string& path, const std::string& text) {
        return plat::engine::PrivateStorage::FileSize(path) == text.size() &&
               !plat::engine::PrivateStorage::FileSize(path + TemporarySuffix);
    }

    // Moves the file at path to a free name beside it (path + ".damaged", then ".damaged-2", ...) and returns
    // that name. Throws IOException when it cannot be moved.
    static std::string SetAside(const std::string& path) {
        return plat::engine::PrivateStorage::SetAside(path, DamagedSuffix);
    }
    // Copies the file at path to a free name beside it (path + ".mismatched", ...) and returns that name.
    static std::string CopyAside(const std::string& path) {
        return plat::engine::PrivateStorage::CopyAside(path, MismatchedSuffix);
    }

    static bool DirectoryExists(const std::string& directory) {
        return plat::engine::PrivateStorage::FolderExists(directory);
    }
    // Creates the directory and its parents, private (0700). Throws IOException.
    static void CreateDirectories(const std::string& directory) {
        plat::engine::PrivateStorage::CreateOwnFolder(directory);
    }
};

}  // namespace seekpix
