#pragma once
// Writes a bundle file as readers expect it: the read-offset prefix (the bundle's name encrypted under the
// bundle password, whose length is the offset) followed by the container.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/BundleEntry.h"

namespace seekpix {

class BundleFileWriter {
public:
    // The whole file's bytes. Throws plat::engine::ArgumentException for entries the container refuses.
    static std::vector<std::uint8_t> Build(std::string_view bundleName, const std::vector<plat::engine::BundleEntry>& entries);
    // Writes Build's bytes to `path` through a temporary file renamed into place, so a reader never sees a
    // half-written bundle. Throws plat::engine::IOException when the file can't be written.
    static void Write(const std::string& path, std::string_view bundleName,
                      const std::vector<plat::engine::BundleEntry>& entries);
};

}  // namespace seekpix
