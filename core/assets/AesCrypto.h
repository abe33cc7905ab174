#pragma once
// AES-256-CBC with PKCS#7 padding. The key is derived from a password and the salt of the bundle crypto
// settings; the IV comes from the same settings. The game uses only Encrypt, whose output length gives a
// bundle's read offset.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace seekpix {

class AesCrypto {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Throw plat::engine::Exception for empty data or an empty password; cipher failures (a wrong
    // password or corrupt input on decryption) throw plat::engine::InvalidDataException.
    static Bytes Encrypt(std::span<const std::uint8_t> data, std::string_view password);
    static Bytes Decrypt(std::span<const std::uint8_t> data, std::string_view password);
    // UTF-8 text in, Base64 text out; and back.
    static std::string EncryptString(std::string_view text, std::string_view password);
    static std::string DecryptString(std::string_view base64, std::string_view password);

    static std::string ToBase64(std::span<const std::uint8_t> data);
    // Strict: throws plat::engine::FormatException for anything that is not canonical padded Base64.
    static Bytes FromBase64(std::string_view text);
};

}  // namespace seekpix
