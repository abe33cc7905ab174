#pragma once
// The log's files: one current file that lines are appended to, a new file once the current one has reached
// MaxFileSize, and only the MaxFileCount newest files kept. Every file is UTF-8, starts with a byte-order mark
// and a header line, and is named by the path pattern with a prefix and its creation time. The folder is 0700
// and the files 0600: they are part of the app's private storage.
//
// The size check runs on whatever thread logs, appends run on the main thread; one lock guards the current
// file's state and every file operation.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/clock/LocalClock.h"

namespace seekpix {

class LogFileWriter {
public:
    static constexpr int MaxFileCount = 3;
    static constexpr int MaxFileSize = 1048576;

    // Fixed texts of the log files.
    static constexpr const char* RelativePathFormat = "Logs/{0}.log";  // below the app's private data folder
    static constexpr const char* FileNamePrefix = "log_";
    static constexpr const char* FileNameTimeFormat = "%Y%m%d_%H%M%S_%f";
    static constexpr const char* HeaderPrefix = "Log of ";
    static constexpr const char* HeaderMiddle = ", started ";
    static constexpr const char* HeaderTimeFormat = "%Y-%m-%d %H:%M:%S";

    // The app's pattern: its private data folder followed by RelativePathFormat.
    static std::string PathFormat();

    // Picks the current file in the pattern's folder, or starts one. Throws when the folder cannot be made or
    // read (the log then stays off).
    explicit LogFileWriter(std::string pathFormat);

    // Appends the line and a line feed, opening and closing the file. Throws plat::engine::IOException when
    // the line could not be written whole.
    void Append(const std::string& line);

    // Starts a new file (and prunes the old ones) once the current one has reached MaxFileSize.
    void CheckRotate();

    std::string CurrentName() const;
    std::string CurrentPath() const;
    const std::filesystem::path& Directory() const { return directory_; }

    // The folder's files, oldest first.
    std::vector<std::filesystem::path> FilesByCreationTime() const;

private:
    void CreateNewFileLocked();
    void PruneOldFilesLocked();
    // Appends to the current file, opening and closing it; a file that is empty (new, or deleted from outside
    // since the last line) first gets the byte-order mark and the header line. Throws IOException.
    void WriteLocked(const std::string& text);
    static std::string HeaderLine(const LocalDateTime& now);
    std::string PathOf(const std::string& name) const;

    const std::string pathFormat_;
    const std::filesystem::path directory_;
    mutable std::mutex mutex_;
    std::string currentName_;
    std::string currentPath_;
    // We are the file's only writer, so the size is known without asking the file system. Written under the
    // lock; read without it by the size check's fast path, which every logged message takes.
    std::atomic<std::uintmax_t> currentSize_{0};
};

}  // namespace seekpix
