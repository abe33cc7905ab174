/*
 * Derives an AES-256 key from a password with PBKDF2 and runs a whole buffer through AES-256-CBC,
 * with Base64 helpers for text. Encrypt and Decrypt differ only in the flag they hand to Run, and
 * the string forms wrap them with ToBase64 and FromBase64. Run takes the IV and salt from the
 * settings in force at the time of the call, so decryption needs the same settings as encryption
 * did.
 */
#include "core/assets/AesCrypto.h"

#include <openssl/evp.h>

#include <memory>

#include "core/assets/BundleCryptoSettings.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

constexpr int KeyLength = 32;  // AES-256
constexpr int IvLength = 16;
// Another round count derives another key, so data encrypted before such a change would no longer
// decrypt.
constexpr int KeyDerivationRounds = 1000;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs one whole encryption or decryption. The context is freed (and with it the expanded key cleared) on
// every path, including the throwing ones.
AesCrypto::Bytes Run(std::span<const std::uint8_t> data, std::string_view password, bool encrypt) {
    if (data.empty()) throw plat::engine::Exception("AesCrypto: no data to process");
    if (password.empty()) throw plat::engine::Exception("AesCrypto: no password given");

    const BundleCryptoSettings& settings = BundleCryptoSettings::Current();
    const AesCrypto::Bytes iv = AesCrypto::FromBase64(settings.IvBase64);
    const AesCrypto::Bytes salt = AesCrypto::FromBase64(settings.SaltBase64);
    // EVP_CipherInit_ex gets a bare pointer and reads 16 bytes through it, so a shorter IV would
    // be read past its end.
    if (iv.size() != IvLength) throw plat::engine::ArgumentException("AesCrypto: the IV setting is not 16 bytes");

    std::uint8_t key[KeyLength];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), KeyDerivationRounds, EVP_sha256(), KeyLength, key) != 1)
        throw plat::engine::InvalidDataException("AesCrypto: key derivation failed");

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) throw plat::engine::InvalidDataException("AesCrypto: no cipher context");
    const bool initialised =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv.data(), encrypt ? 1 : 0) == 1;
    // The context holds its own expanded key by now. Wiping before the check below covers a failed
    // set-up as well.
    OPENSSL_cleanse(key, sizeof key);
    if (!initialised) throw plat::engine::InvalidDataException("AesCrypto: cipher set-up failed");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 10 bytes encrypt to 16, and 16
    // bytes encrypt to 32.
    AesCrypto::Bytes out(data.size() + IvLength);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        throw plat::engine::InvalidDataException("AesCrypto: cipher failed");
    int finalWritten = 0;
    // This appends after the bytes of the update step: the padded last block when encrypting, the
    // remaining plaintext once its padding is checked when decrypting.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        throw plat::engine::InvalidDataException("AesCrypto: bad padding or wrong password");
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

AesCrypto::Bytes AsBytes(std::string_view text) { return AesCrypto::Bytes(text.begin(), text.end()); }

}  // namespace

AesCrypto::Bytes AesCrypto::Encrypt(std::span<const std::uint8_t> data, std::string_view password) {
    return Run(data, password, true);
}

AesCrypto::Bytes AesCrypto::Decrypt(std::span<const std::uint8_t> data, std::string_view password) {
    return Run(data, password, false);
}

std::string AesCrypto::EncryptString(std::string_view text, std::string_view password) {
    return ToBase64(Encrypt(AsBytes(text), password));
}

std::string AesCrypto::DecryptString(std::string_view base64, std::string_view password) {
    const Bytes plain = Decrypt(FromBase64(base64), password);
    return std::string(plain.begin(), plain.end());
}

std::string AesCrypto::ToBase64(std::span<const std::uint8_t> data) {
    // Four characters for each started group of three bytes: 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                  static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

AesCrypto::Bytes AesCrypto::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw plat::engine::FormatException("Base64 text of a length not a multiple of 4");
    // Empty text passes the length test above, but text.back() below needs at least one character.
    if (text.empty()) return {};
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) throw plat::engine::FormatException("text is not Base64");
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // EVP_DecodeBlock counts padding as zero bytes: 24 characters ending in == return 18, and
    // taking off 2 leaves the real 16.
    out.resize(static_cast<std::size_t>(n) - padding);
    // EVP_DecodeBlock accepts some non-canonical forms (whitespace); a round trip rejects them.
    if (ToBase64(out) != text) throw plat::engine::FormatException("text is not canonical Base64");
    return out;
}

}  // namespace seekpix
