/*
 * Maps a regular file read-only and unmaps it when the last shared owner goes. Open closes its
 * descriptor on every path, so an object owns the mapping alone.
 */
#include "platform/engine/assets/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat::engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path, std::string* problem) {
    const auto fail = [problem](const char* what) {
        if (problem) *problem = std::string(what) + ": " + std::strerror(errno);
        return nullptr;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open");
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) {
        ::close(fd);
        return fail("cannot read its size");
    }
    if (!S_ISREG(facts.st_mode)) {
        ::close(fd);
        // The calls before this succeeded, so errno is set by hand for the message that fail
        // builds from it.
        errno = EINVAL;
        return fail("not a regular file");
    }
    const auto size = static_cast<std::size_t>(facts.st_size);
    void* data = nullptr;
    // mmap refuses a length of zero, so an empty file keeps a null pointer and the destructor
    // skips munmap.
    if (size > 0) {
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            ::close(fd);
            return fail("cannot map");
        }
    }
    // The mapping outlives the descriptor.
    ::close(fd);
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(data), size));
}

MappedFile::~MappedFile() {
    if (size_ > 0) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace plat::engine
