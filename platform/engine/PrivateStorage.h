#pragma once
// The file work of the app's private storage (the data folder: saved records, preferences, logs), done so that
// no failure can cost the player a file and nobody else can read one:
// - folders are made 0700 and files 0600, whatever the umask, since the data is the player's alone;
// - a file is replaced through a temporary file beside it that is renamed over it only once it is whole on
//   disk, so a crash or a full disk mid-write leaves the old file as it was, and a failed write leaves no
//   temporary file behind;
// - a file that cannot be used is moved (or copied) aside under a new name rather than overwritten.
#include <cstdint>
#include <optional>
#include <string>

namespace plat::engine {

class PrivateStorage {
public:
    static constexpr unsigned FolderMode = 0700;
    static constexpr unsigned FileMode = 0600;
    static constexpr const char* TemporarySuffix = ".saving";

    // Creates the folder and its missing parents; each folder made here is FolderMode. Throws IOException.
    static void CreateFolders(const std::string& folder);
    // As CreateFolders, and the folder itself becomes FolderMode when it existed already: for the app's own
    // subfolders, which an earlier version may have made following the umask.
    static void CreateOwnFolder(const std::string& folder);
    static bool FolderExists(const std::string& folder);

    // The file's text, or none when no file exists at path. Throws IOException when it exists but cannot be
    // read.
    static std::optional<std::string> ReadText(const std::string& path);

    // Replaces the file at path with text, atomically, as a FileMode file. Throws IOException; the old file
    // is then untouched and no temporary file remains. A file that is not the player's (a level designer's
    // placement file in the source tree) passes the mode it is to have.
    static void WriteAtomically(const std::string& path, const std::string& text, unsigned mode = FileMode);
    // WriteAtomically without its last step: the file is whole on disk and the rename atomic, but the rename
    // is made durable only by a later SyncFolder of its folder. For replacing several files of one folder
    // with one folder flush.
    static void ReplaceWithoutFolderSync(const std::string& path, const std::string& text, unsigned mode = FileMode);
    // Flushes the folder's entries (the renames into it) to disk. Reports nothing: a failure loses nothing.
    static void SyncFolder(const std::string& folder);
    // The size of the regular file at path, or none when there is none.
    static std::optional<std::uint64_t> FileSize(const std::string& path);

    // Moves the file at path to a free name beside it (path + suffix, then path + suffix + "-2", ...) and
    // returns that name. Throws IOException when it cannot be moved.
    static std::string SetAside(const std::string& path, const std::string& suffix);
    // The same, but the file stays where it is and a copy (FileMode) takes the new name.
    static std::string CopyAside(const std::string& path, const std::string& suffix);

    // Opens the file for appending, creating it as FileMode; returns the descriptor. A file that exists
    // already is made FileMode too. Throws IOException.
    static int OpenForAppend(const std::string& path);
};

}  // namespace plat::engine
