#include "platform/engine/PrivateStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/engine/Exceptions.h"

namespace plat::engine {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw IOException(what + " " + path + ": " + std::strerror(error));
}

// Closes the descriptor on every path out, so a failed write leaks nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void WriteAll(int fd, const std::string& text, const std::string& path) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

// A name beside path that no file has yet: path + suffix, then path + suffix + "-2", ...
std::string FreeNameBeside(const std::string& path, const std::string& suffix) {
    for (int attempt = 1;; ++attempt) {
        std::string target = path + suffix;
        if (attempt > 1) target.append("-").append(std::to_string(attempt));
        std::error_code error;
        const bool taken = std::filesystem::exists(target, error);
        if (error) Fail("cannot inspect", target, error.value());
        if (!taken) return target;
    }
}

}  // namespace

void PrivateStorage::CreateFolders(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(folder, error)) return;
    // Each missing level is made here, from the top down, so that every one of them is private; a level that
    // another process makes meanwhile is taken as it is.
    fs::path made;
    for (const auto& part : fs::path(folder)) {
        made /= part;
        if (fs::is_directory(made, error)) continue;
        if (::mkdir(made.c_str(), FolderMode) != 0) {
            if (errno == EEXIST && fs::is_directory(made, error)) continue;
            Fail("cannot create directory", made.string(), errno);
        }
        // mkdir's mode passes through the umask, which may take the owner's own rights away.
        if (::chmod(made.c_str(), FolderMode) != 0) Fail("cannot make private", made.string(), errno);
    }
}

void PrivateStorage::CreateOwnFolder(const std::string& folder) {
    CreateFolders(folder);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) Fail("cannot inspect", folder, errno);
    if ((info.st_mode & 07777) != FolderMode && ::chmod(folder.c_str(), FolderMode) != 0)
        Fail("cannot make private", folder, errno);
}

bool PrivateStorage::FolderExists(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::optional<std::string> PrivateStorage::ReadText(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void PrivateStorage::WriteAtomically(const std::string& path, const std::string& text, unsigned mode) {
    ReplaceWithoutFolderSync(path, text, mode);
    SyncFolder(ParentOf(path));
}

void PrivateStorage::ReplaceWithoutFolderSync(const std::string& path, const std::string& text, unsigned mode) {
    const std::string temporary = path + TemporarySuffix;
    try {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode)));
        if (fd.get() < 0) Fail("cannot create", temporary, errno);
        // A temporary file left by a crash keeps its old mode through O_TRUNC; the umask may narrow a new one.
        if (::fchmod(fd.get(), static_cast<mode_t>(mode)) != 0) Fail("cannot make private", temporary, errno);
        WriteAll(fd.get(), text, temporary);
        // The rename must not reach the disk before the data does, or a power cut could leave an empty file
        // under the real name.
        if (::fsync(fd.get()) != 0) Fail("cannot flush", temporary, errno);
        if (::close(fd.release()) != 0) Fail("cannot close", temporary, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void PrivateStorage::SyncFolder(const std::string& folder) {
    // Makes the renames in it durable; failing here loses nothing that was there before, so it is not an error.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

std::optional<std::uint64_t> PrivateStorage::FileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::string PrivateStorage::SetAside(const std::string& path, const std::string& suffix) {
    const std::string target = FreeNameBeside(path, suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) Fail("cannot move aside", path, errno);
    return target;
}

std::string PrivateStorage::CopyAside(const std::string& path, const std::string& suffix) {
    const auto text = ReadText(path);
    if (!text) Fail("cannot copy aside", path, ENOENT);
    const std::string target = FreeNameBeside(path, suffix);
    WriteAtomically(target, *text);
    return target;
}

int PrivateStorage::OpenForAppend(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, FileMode));
    if (fd.get() < 0) Fail("cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", path, errno);
    if ((info.st_mode & 07777) != FileMode && ::fchmod(fd.get(), FileMode) != 0) Fail("cannot make private", path, errno);
    return fd.release();
}

}  // namespace plat::engine
