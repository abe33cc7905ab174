#pragma once
// Orders log files by creation time, oldest first. The birth time is used where the file system records it and
// the last write time elsewhere; equal times fall back to the names, which carry the creation time.
#include <cstdint>
#include <filesystem>

namespace seekpix {

class FileCreationTimeComparer {
public:
    static std::int64_t CreationTimeNs(const std::filesystem::path& file);
    bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const;
};

}  // namespace seekpix
