/*
 * Appends log lines to a current file and moves on to a new one when that is full. The constructor
 * adopts a file with room or creates one; afterwards Append feeds it and CheckRotate replaces it.
 * Output goes through WriteLocked, which reopens the current path, heads an empty file and
 * refreshes currentSize_, the figure CheckRotate tests. Methods ending in Locked expect the caller
 * to hold mutex_, which is not recursive.
 */
#include "core/log/LogFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/log/FileCreationTimeComparer.h"
#include "core/clock/LocalClock.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/PrivateStorage.h"

namespace seekpix {
namespace fs = std::filesystem;
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string DirectoryOf(const std::string& pathFormat) {
    const auto slash = pathFormat.rfind('/');
    return slash == std::string::npos ? std::string(".") : pathFormat.substr(0, slash);
}

}  // namespace

std::string LogFileWriter::PathFormat() { return PathConfig::PersistentDataPath() + "/" + RelativePathFormat; }

// directory_ is computed from pathFormat_, which works because pathFormat_ is declared first in
// the class; swapping the members would read an unconstructed string.
LogFileWriter::LogFileWriter(std::string pathFormat)
    : pathFormat_(std::move(pathFormat)), directory_(DirectoryOf(pathFormat_)) {
    std::lock_guard lock(mutex_);
    plat::engine::PrivateStorage::CreateOwnFolder(directory_.string());
    const auto files = FilesByCreationTime();
    if (files.empty()) {
        CreateNewFileLocked();
        return;
    }
    // The oldest file that still has room is reused, so a restart keeps filling it.
    for (const auto& file : files) {
        const auto size = fs::file_size(file);
        // A file of exactly MaxFileSize is still adopted here; the first CheckRotate then replaces
        // it.
        if (size <= static_cast<std::uintmax_t>(MaxFileSize)) {
            const std::string fileName = file.filename().string();
            // Cuts at the first dot: "log_a.log" gives "log_a".
            currentName_ = fileName.substr(0, fileName.find('.'));
            currentPath_ = file.string();
            currentSize_ = size;
            return;
        }
    }
    CreateNewFileLocked();
    PruneOldFilesLocked();
}

// Takes in every regular file whatever its name, so reuse and pruning apply to all of them.
std::vector<fs::path> LogFileWriter::FilesByCreationTime() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory_)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), FileCreationTimeComparer());
    return files;
}

std::string LogFileWriter::PathOf(const std::string& name) const {
    std::string path = pathFormat_;
    const auto placeholder = path.find("{0}");
    if (placeholder != std::string::npos) path.replace(placeholder, 3, name);
    return path;
}

void LogFileWriter::CreateNewFileLocked() {
    const LocalDateTime now = LocalClock::Now();
    const std::string stamp = std::string(FileNamePrefix) + LocalClock::Format(now, FileNameTimeFormat);
    // Two rotations within one millisecond would otherwise land in the full file again, and every later message
    // would rotate into it once more.
    std::string name = stamp;
    // If "log_a" is full, "log_a_1" is tried next. A file that exists but has room ends the loop
    // and is continued.
    for (int suffix = 1; fs::exists(PathOf(name)) && fs::file_size(PathOf(name)) >= static_cast<std::uintmax_t>(MaxFileSize);
         ++suffix) {
        name = stamp + "_" + std::to_string(suffix);
    }
    currentName_ = name;
    currentPath_ = PathOf(name);
    // An empty file gets its byte-order mark and header from WriteLocked; a file of that name with lines in it
    // already gets one more header line.
    std::error_code error;
    const bool empty = !fs::exists(currentPath_, error) || fs::file_size(currentPath_, error) == 0;
    // Even an empty text matters: WriteLocked then creates the file with its mark and header and
    // replaces the full file's size in currentSize_.
    WriteLocked(empty ? std::string() : HeaderLine(now) + "\n");
}

std::string LogFileWriter::HeaderLine(const LocalDateTime& now) {
    return std::string(HeaderPrefix) + plat::engine::Application::productName() + HeaderMiddle +
           LocalClock::Format(now, HeaderTimeFormat);
}

void LogFileWriter::PruneOldFilesLocked() {
    if (!fs::is_directory(directory_)) return;
    const auto files = FilesByCreationTime();
    if (files.size() <= static_cast<std::size_t>(MaxFileCount)) return;
    // With five files and a limit of three, i takes 0 and 1, which are the two oldest.
    for (std::size_t i = 0; i + MaxFileCount < files.size(); ++i) {
        std::error_code error;
        fs::remove(files[i], error);  // a file that cannot go is tried again at the next rotation
    }
}

void LogFileWriter::WriteLocked(const std::string& text) {
    const int fd = plat::engine::PrivateStorage::OpenForAppend(currentPath_);
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0 && info.st_size == 0) {
        // A new file, or one deleted from outside since: every log file starts with the mark and its header.
        bytes = std::string(kByteOrderMark) + HeaderLine(LocalClock::Now()) + "\n";
    }
    bytes += text;
    std::size_t written = 0;
    int error = 0;
    while (written < bytes.size()) {
        // A write may accept fewer bytes than asked for, so the loop continues from where it
        // stopped.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved at once, because close may overwrite errno.
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    // Size before the write plus the bytes that went out. Stored before the throw, so a partly
    // written line counts towards the limit too.
    currentSize_ = static_cast<std::uintmax_t>(info.st_size) + written;
    if (error != 0) throw plat::engine::IOException("Cannot write log file " + currentPath_ + ": " + std::strerror(error));
}

// Does not test the size, so a file can grow past MaxFileSize until the next CheckRotate.
void LogFileWriter::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    WriteLocked(line + "\n");
}

void LogFileWriter::CheckRotate() {
    if (currentSize_.load(std::memory_order_relaxed) < static_cast<std::uintmax_t>(MaxFileSize)) return;
    std::lock_guard lock(mutex_);
    // Tested again under the lock, since another thread may have rotated in between; without this,
    // one full file could cause two rotations.
    if (currentSize_.load(std::memory_order_relaxed) < static_cast<std::uintmax_t>(MaxFileSize)) return;
    std::error_code error;
    // A full file deleted from outside needs no successor: the next append starts it again and
    // takes its size afresh.
    if (!fs::exists(currentPath_, error)) return;
    CreateNewFileLocked();
    PruneOldFilesLocked();
}

std::string LogFileWriter::CurrentName() const {
    std::lock_guard lock(mutex_);
    return currentName_;
}

std::string LogFileWriter::CurrentPath() const {
    std::lock_guard lock(mutex_);
    return currentPath_;
}

}  // namespace seekpix
