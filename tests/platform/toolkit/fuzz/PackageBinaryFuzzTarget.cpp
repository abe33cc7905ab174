/*
 * Reads the bytes, traps unless writing the result reproduces them exactly, then passes the same
 * bytes to the shared build step, which loads them as a package.
 */
#include "platform/toolkit/fuzz/PackageBinaryFuzzTarget.h"

#include <span>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/fuzz/PackageBuildCheck.h"

int PackageBinaryFuzzTarget(const std::uint8_t* data, std::size_t size) {
    using plat::toolkit::PackageBinaryCodec;
    const std::span<const std::uint8_t> bytes(data, size);
    // Only FormatException counts as a rejection; another exception type leaves the function and
    // fails the run.
    try {
        const auto description = PackageBinaryCodec::Read(bytes);
        if (PackageBinaryCodec::Write(description) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
    } catch (const plat::engine::FormatException&) {
        return 0;
    }
    packagefuzz::BuildEveryComponent(bytes);
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return PackageBinaryFuzzTarget(data, size);
}
#endif
