/*
 * Keeps one process-wide copy of the cipher settings, built from the defaults on first use.
 */
#include "core/assets/BundleCryptoSettings.h"

#include <utility>

namespace seekpix {
namespace {

BundleCryptoSettings& Storage() {
    static BundleCryptoSettings settings = BundleCryptoSettings::Defaults();
    return settings;
}

}  // namespace

BundleCryptoSettings BundleCryptoSettings::Defaults() {
    // 16 bytes of IV and 16 bytes of salt, Base64-encoded.
    return BundleCryptoSettings{"Seekpix-Bundle-Offset-Key", "U2Vla3BpeEl2MTIzNDU2Nw==", "U2Vla3BpeFNhbHQ3NjU0Mw=="};
}

const BundleCryptoSettings& BundleCryptoSettings::Current() { return Storage(); }

// Overwrites the shared object in place, so references already obtained from Current() show the
// new values too.
void BundleCryptoSettings::Set(BundleCryptoSettings settings) { Storage() = std::move(settings); }

}  // namespace seekpix
