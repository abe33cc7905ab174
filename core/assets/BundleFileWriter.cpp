/*
 * Builds a bundle file as the encrypted bundle name followed by the container, and writes it
 * through a temporary file. The ciphertext length is the offset at which the container starts: a
 * 10-byte name puts it at 16.
 */
#include "core/assets/BundleFileWriter.h"

#include <cstdio>
#include <fstream>

#include "core/assets/AesCrypto.h"
#include "core/assets/BundleCryptoSettings.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/BundleContainer.h"

namespace seekpix {

// An empty name makes Encrypt throw, so no file is built for it.
std::vector<std::uint8_t> BundleFileWriter::Build(std::string_view bundleName,
                                                  const std::vector<plat::engine::BundleEntry>& entries) {
    const auto* name = reinterpret_cast<const std::uint8_t*>(bundleName.data());
    std::vector<std::uint8_t> file =
        AesCrypto::Encrypt(std::span<const std::uint8_t>(name, bundleName.size()), BundleCryptoSettings::Current().Password);
    const std::vector<std::uint8_t> container = plat::engine::BundleContainer::Write(entries);
    file.insert(file.end(), container.begin(), container.end());
    return file;
}

void BundleFileWriter::Write(const std::string& path, std::string_view bundleName,
                             const std::vector<plat::engine::BundleEntry>& entries) {
    const std::vector<std::uint8_t> bytes = Build(bundleName, entries);
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw plat::engine::IOException("cannot write " + temporary);
    }
    // The finished file takes its real name only here, so a failed write leaves an existing bundle
    // at that path untouched.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw plat::engine::IOException("cannot write " + path);
    }
}

}  // namespace seekpix
