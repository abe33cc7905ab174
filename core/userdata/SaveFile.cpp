/*
 * Does the disk work of the save files with POSIX calls and std::filesystem. A save is written to
 * a temporary file, flushed and closed before a rename gives it the real name, so a reader finds
 * either the old text or the whole new one. Fail turns a system error code into an IOException
 * that names the path.
 */
#include "core/userdata/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

// The code is a parameter because cleanup calls made before this one may overwrite errno.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw plat::engine::IOException(what + " " + path + ": " + std::strerror(error));
}

// Closes the descriptor on every path out, so a failed save leaks nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, leaving -1 so that the destructor does not close the descriptor a second
    // time.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A bare name lies in the current folder, "/a" in "/", and "/a/b" in "/a".
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::optional<std::string> SaveFile::ReadText(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file is a normal answer, unlike every other open failure.
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void SaveFile::WriteAtomically(const std::string& path, const std::string& text) {
    // Kept in the same folder as the target, since rename cannot cross file systems.
    const std::string temporary = path + TemporarySuffix;
    {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) Fail("cannot create", temporary, errno);
        const char* data = text.data();
        std::size_t left = text.size();
        // write may take fewer bytes than asked: if it takes 4096 of 10000, the loop goes on with
        // the remaining 5904.
        while (left > 0) {
            const ssize_t n = ::write(fd.get(), data, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                // Saved before unlink, which may change errno.
                const int error = errno;
                ::unlink(temporary.c_str());
                Fail("cannot write", temporary, error);
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        // The rename must not reach the disk before the data does, or a power cut could leave an empty file
        // under the real name.
        if (::fsync(fd.get()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            Fail("cannot flush", temporary, error);
        }
        // Closed by hand because the destructor would ignore an error; release comes first so it
        // cannot close again.
        if (::close(fd.release()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            Fail("cannot close", temporary, error);
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", path, error);
    }
    // Make the rename itself durable; failing here loses nothing that was there before, so it is not an error.
    FileDescriptor directory(::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

std::string SaveFile::SetAside(const std::string& path) {
    namespace fs = std::filesystem;
    for (int attempt = 1;; ++attempt) {
        std::string target = path;
        target.append(DamagedSuffix);
        if (attempt > 1) target.append("-").append(std::to_string(attempt));
        std::error_code error;
        // The name is tested first because rename would silently replace an existing file. A
        // target that does not exist leaves error clear; a set error means its state is unknown.
        if (fs::exists(target, error) || error) {
            if (error) Fail("cannot inspect", target, error.value());
            continue;
        }
        if (::rename(path.c_str(), target.c_str()) != 0) Fail("cannot move aside", path, errno);
        return target;
    }
}

bool SaveFile::DirectoryExists(const std::string& directory) {
    std::error_code error;
    // An error while looking counts as no directory.
    return std::filesystem::is_directory(directory, error);
}

void SaveFile::CreateDirectories(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // A directory that already exists sets no error, so repeated calls are fine.
    if (error) Fail("cannot create directory", directory, error.value());
}

}  // namespace seekpix
