/*
 * Checks the AES helpers, the offset at which a bundle is read, and the default cipher settings.
 * The central rule is that BundleReadOffset must equal the length of the encrypted name, so both
 * sides are compared directly. The cipher settings are shared by the process, so tests that change
 * them put the saved copy back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets/AesCrypto.h"
#include "core/assets/BundleCryptoSettings.h"
#include "core/assets/BundleReadOffset.h"
#include "platform/engine/Exceptions.h"

using seekpix::AesCrypto;
using seekpix::BundleReadOffset;

// Padding adds at least one byte: 15 bytes fill one block, while 16 need a second and give 32.
TEST(BundleReadOffset, IsTheNextWholeBlockAfterTheName) {
    EXPECT_EQ(BundleReadOffset::Of(std::string(15, 'a')), 16u);
    EXPECT_EQ(BundleReadOffset::Of(std::string(16, 'a')), 32u);
    // Bytes, not characters: two three-byte characters are six bytes.
    EXPECT_EQ(BundleReadOffset::Of("\xE4\xB8\xAD\xE6\x96\x87"), 16u);
}

// The offset is computed without the cipher; the packer writes its prefixes through the cipher. Every name
// length across three blocks must give the cipher text's length, under the shipped and another password.
TEST(BundleReadOffset, EqualsTheCipherTextLengthForEveryNameLength) {
    const auto saved = seekpix::BundleCryptoSettings::Current();
    auto other = saved;
    other.Password = "another password";
    for (const auto& settings : {saved, other}) {
        seekpix::BundleCryptoSettings::Set(settings);
        // Starts at 1 because an empty name is refused, and passes the block edges at 16, 32 and
        // 48.
        for (std::size_t n = 1; n <= 48; ++n) {
            const std::string name(n, static_cast<char>('a' + n % 26));
            const std::vector<std::uint8_t> bytes(name.begin(), name.end());
            EXPECT_EQ(BundleReadOffset::Of(name), AesCrypto::Encrypt(bytes, settings.Password).size())
                << n << " bytes";
        }
    }
    seekpix::BundleCryptoSettings::Set(saved);
}

TEST(BundleReadOffset, RefusesWhatTheCipherRefuses) {
    EXPECT_THROW(BundleReadOffset::Of(""), plat::engine::Exception);
    const auto saved = seekpix::BundleCryptoSettings::Current();
    auto noPassword = saved;
    // The password does not affect the length, yet an empty one must be refused here as it is by
    // Encrypt.
    noPassword.Password.clear();
    seekpix::BundleCryptoSettings::Set(noPassword);
    EXPECT_THROW(BundleReadOffset::Of("common_res"), plat::engine::Exception);
    seekpix::BundleCryptoSettings::Set(saved);
}

TEST(AesCrypto, RoundTripsBytesAndText) {
    const std::vector<std::uint8_t> data = {0, 1, 2, 250, 255};
    const auto cipher = AesCrypto::Encrypt(data, "pw");
    // Five bytes are padded to one full block.
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_NE(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 5), data);
    EXPECT_EQ(AesCrypto::Decrypt(cipher, "pw"), data);

    const std::string text = "Grüße, 世界";
    const std::string base64 = AesCrypto::EncryptString(text, "pw");
    EXPECT_EQ(AesCrypto::DecryptString(base64, "pw"), text);
    EXPECT_EQ(AesCrypto::FromBase64(base64).size() % 16, 0u);
}

TEST(AesCrypto, RefusesEmptyInputAndWrongKeys) {
    const std::vector<std::uint8_t> empty;
    const std::vector<std::uint8_t> data = {1, 2, 3};
    EXPECT_THROW(AesCrypto::Encrypt(empty, "pw"), plat::engine::Exception);
    EXPECT_THROW(AesCrypto::Encrypt(data, ""), plat::engine::Exception);
    // Three bytes cannot be cipher text, whose length is a multiple of 16.
    EXPECT_THROW(AesCrypto::Decrypt(data, "pw"), plat::engine::InvalidDataException);  // not whole blocks
    // A wrong password almost always shows as bad padding; it must never pass as the right plain text.
    const auto cipher = AesCrypto::Encrypt(std::vector<std::uint8_t>(40, 7), "right");
    try {
        // Either outcome passes: other bytes, or the exception caught below.
        EXPECT_NE(AesCrypto::Decrypt(cipher, "wrong"), std::vector<std::uint8_t>(40, 7));
    } catch (const plat::engine::InvalidDataException&) {
    }
}

TEST(AesCrypto, Base64IsStrict) {
    EXPECT_EQ(AesCrypto::ToBase64(std::vector<std::uint8_t>{'a', 'b'}), "YWI=");
    EXPECT_EQ(AesCrypto::FromBase64("YWI="), (std::vector<std::uint8_t>{'a', 'b'}));
    EXPECT_TRUE(AesCrypto::FromBase64("").empty());
    // In order: padding left out, a space inside, a character outside the alphabet, and unused low
    // bits that are not zero. YWJ= differs from the valid YWI= just in those bits.
    for (const char* bad : {"YWI", "YW I=", "Y!I=", "YWJ="})
        EXPECT_THROW(AesCrypto::FromBase64(bad), plat::engine::FormatException) << bad;
}

TEST(BundleCryptoSettings, DefaultsDecodeToSixteenByteIvAndSalt) {
    const auto defaults = seekpix::BundleCryptoSettings::Defaults();
    EXPECT_FALSE(defaults.Password.empty());
    // AES works on blocks of 16 bytes, and its IV must have that length.
    EXPECT_EQ(AesCrypto::FromBase64(defaults.IvBase64).size(), 16u);
    EXPECT_EQ(AesCrypto::FromBase64(defaults.SaltBase64).size(), 16u);
}
