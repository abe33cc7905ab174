#pragma once
// Every bundle file starts with a prefix that readers skip: its length is that of the bundle's name
// encrypted under the bundle password. The cipher is AES in CBC mode with PKCS#7 padding, so that length is
// the name's byte count rounded up to the next whole 16-byte block (a name of whole blocks gains a block of
// padding) whatever the key: the offset is computed from the length alone, without deriving a key on every
// bundle open. The packer writes its prefixes through the cipher itself, so the two are held together by
// the tests.
#include <cstddef>
#include <string_view>

namespace seekpix {

class BundleReadOffset {
public:
    static constexpr std::size_t BlockSize = 16;

    // Throws plat::engine::Exception for an empty name (nothing to encrypt) or while the bundle password is
    // empty, as the cipher would.
    static std::size_t Of(std::string_view bundleName);
};

}  // namespace seekpix
