#include "core/assets/BundleReadOffset.h"

#include "core/assets/BundleCryptoSettings.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {

std::size_t BundleReadOffset::Of(std::string_view bundleName) {
    if (bundleName.empty()) throw plat::engine::Exception("BundleReadOffset: no bundle name to encrypt");
    if (BundleCryptoSettings::Current().Password.empty())
        throw plat::engine::Exception("BundleReadOffset: no bundle password set");
    return BlockSize * (bundleName.size() / BlockSize + 1);
}

}  // namespace seekpix
