// Fuzz target of the strict package description reader: any bytes either read as a description or raise
// FormatException; nothing else may escape and nothing may crash. Built into the toolkit's tests with a
// small deterministic mutation driver (PackageReaderFuzzTest.cpp); a libFuzzer build links it alone.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto description = plat::toolkit::PackageReader::Read(std::span<const std::uint8_t>(data, size));
        // What was accepted must write and read back.
        (void)plat::toolkit::PackageReader::Read(plat::toolkit::PackageWriter::Write(description));
    } catch (const plat::engine::FormatException&) {
    }
    return 0;
}
