#pragma once
// A whole file mapped read-only into memory. Pages are read from the file cache when first touched, so
// opening a large file costs nothing for the parts nobody reads (a bundle's music until it plays). The
// mapping stays valid while the object lives; the files mapped are content the build wrote, which nothing
// rewrites while the game runs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace plat::engine {

class MappedFile {
public:
    // None, with the reason in `problem`, when the file cannot be opened or mapped. An empty file maps to
    // no bytes.
    static std::shared_ptr<const MappedFile> Open(const std::string& path, std::string* problem = nullptr);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace plat::engine
