// Fuzz target of the strict package description reader: any bytes either read as a description or raise
// FormatException; nothing else may escape and nothing may crash. A description the reader accepts must
// write and read back, and every component in it must build or fail with one of the engine's exceptions
// (an address into a package that is not loaded, nesting past the limit). Built into the toolkit's tests
// with a small deterministic mutation driver (PackageReaderFuzzTest.cpp); a libFuzzer build links it alone.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageWriter.h"
#include "platform/toolkit/fuzz/PackageBuildCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plat::toolkit;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto description = PackageReader::Read(bytes);
        (void)PackageReader::Read(PackageWriter::Write(description));
    } catch (const plat::engine::FormatException&) {
        return 0;
    }
    packagefuzz::BuildEveryComponent(bytes);
    return 0;
}
