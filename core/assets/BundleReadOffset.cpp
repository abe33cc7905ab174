#include "core/assets/BundleReadOffset.h"

#include <cstdint>
#include <span>

#include "core/assets/AesCrypto.h"
#include "core/assets/BundleCryptoSettings.h"

namespace seekpix {

std::size_t BundleReadOffset::Of(std::string_view bundleName) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bundleName.data());
    return AesCrypto::Encrypt(std::span<const std::uint8_t>(bytes, bundleName.size()),
                              BundleCryptoSettings::Current().Password)
        .size();
}

}  // namespace seekpix
