/*
 * Reduces each file to one nanosecond count so that sorting compares plain integers, with the name
 * breaking ties.
 */
#include "core/log/FileCreationTimeComparer.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace seekpix {
namespace {

std::int64_t Nanoseconds(const struct statx_timestamp& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

std::int64_t FileCreationTimeComparer::CreationTimeNs(const std::filesystem::path& file) {
    struct statx info {};
    // A file that cannot be examined counts as 0 and sorts before files dated after the epoch.
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) return 0;
    // The mask tells whether the file system supplied a birth time.
    if (info.stx_mask & STATX_BTIME) return Nanoseconds(info.stx_btime);
    return Nanoseconds(info.stx_mtime);
}

bool FileCreationTimeComparer::operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
    const auto timeA = CreationTimeNs(a);
    const auto timeB = CreationTimeNs(b);
    if (timeA != timeB) return timeA < timeB;
    return a.filename() < b.filename();
}

}  // namespace seekpix
