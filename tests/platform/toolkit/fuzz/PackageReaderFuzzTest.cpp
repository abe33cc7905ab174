// Runs the package reader's fuzz target over a fixed set of mutations of the test package: byte flips,
// insertions, deletions, truncations and splices of JSON tokens, from a fixed seed so that every run checks
// the same inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/toolkit/PackageWriter.h"
#include "tools/uipkg/PackageSourceCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kInputs = 600;

std::string Mutate(std::string s, std::mt19937& rng) {
    static const char* kTokens[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "-1", "1e308", "\"ui://\"",
                                    "\"component\"", "\"children\":[", "\\u0000", "99999999999999999999"};
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps && !s.empty(); ++i) {
        const std::size_t at = rng() % s.size();
        switch (rng() % 5) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;
            case 1: s.erase(at, 1 + rng() % 8); break;
            case 2: s.insert(at, kTokens[rng() % std::size(kTokens)]); break;
            case 3: s.resize(at); break;
            case 4: {  // copy a slice elsewhere: duplicates members and nests structures
                const std::size_t from = rng() % s.size();
                const std::size_t len = 1 + rng() % 64;
                s.insert(at, s.substr(from, len));
                break;
            }
        }
    }
    return s;
}

}  // namespace

TEST(PackageReaderFuzz, MutatedDescriptionsAreReadOrRejectedCleanly) {
    const auto source = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "tests/platform/toolkit/data/TestPanel/TestPanel.package.json";
    const auto description = uipkg::PackageSourceCompiler::CompileSource(source);
    const std::string seed = plat::toolkit::PackageWriter::Write(description);
    std::mt19937 rng(20261230);
    for (int i = 0; i < kInputs; ++i) {
        const std::string input = i == 0 ? seed : Mutate(seed, rng);
        ASSERT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    }
    // Deep nesting must not exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(deep.data()), deep.size());
}
