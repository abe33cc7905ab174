#pragma once
// The secret material of the bundle cipher: the password under which bundle names are encrypted to find a
// bundle's read offset, and the Base64 IV and salt of the cipher. They are settings rather than literals in
// the cipher code so that a build can supply its own; the defaults are the values the shipped bundles use.
// None of these values may ever be written to a log or an error message.
#include <string>

namespace seekpix {

struct BundleCryptoSettings {
    std::string Password;
    std::string IvBase64;
    std::string SaltBase64;

    static BundleCryptoSettings Defaults();
    // The settings in force (the defaults until Set is called).
    static const BundleCryptoSettings& Current();
    static void Set(BundleCryptoSettings settings);
};

}  // namespace seekpix
