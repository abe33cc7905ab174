#pragma once
// Every bundle file starts with a prefix that readers skip: its length is that of the bundle's name
// encrypted under the bundle password. The packer writes prefixes of exactly this length.
#include <cstddef>
#include <string_view>

namespace seekpix {

class BundleReadOffset {
public:
    // Throws plat::engine::Exception for an empty name (nothing to encrypt).
    static std::size_t Of(std::string_view bundleName);
};

}  // namespace seekpix
