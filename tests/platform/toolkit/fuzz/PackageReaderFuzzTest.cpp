// Runs the package reader's fuzz target over a fixed set of mutations of the test package: byte flips,
// insertions, deletions, truncations and splices of JSON tokens, from a fixed seed so that every run checks
// the same inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/PackageWriter.h"
#include "support/FuzzMutator.h"
#include "tools/uipkg/PackageSourceCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kInputs = 600;

}  // namespace

TEST(PackageReaderFuzz, MutatedDescriptionsAreReadOrRejectedCleanly) {
    const auto source = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "tests/platform/toolkit/data/TestPanel/TestPanel.package.json";
    const auto description = uipkg::PackageSourceCompiler::CompileSource(source);
    const std::string seed = plat::toolkit::PackageWriter::Write(description);
    const nlohmann::json parsed = nlohmann::json::parse(seed);
    std::vector<std::string> names = {"", "ui://", "ui://tstpkg01cell1", "ui://TestPanel/Panel", "page", "b", "Enter"};
    for (const auto& item : parsed["items"]) {
        names.push_back(item["id"].get<std::string>());
        names.push_back(item["name"].get<std::string>());
    }
    // Byte edits splice in JSON tokens; edits of the parsed description swap numbers for extremes and strings
    // for other names and ids.
    fuzztest::FuzzMutator mutator(
        20261230, {.maxEdits = 3,
                   .maxStretch = 64,
                   .tokens = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "-1", "1e308", "\"ui://\"",
                              "\"component\"", "\"children\":[", "\\u0000", "99999999999999999999"},
                   .numbers = {"0", "-1", "1e9", "-1e9", "0.5", "99999", "3", "1e-9"},
                   .texts = std::move(names)});
    for (int i = 0; i < kInputs; ++i) {
        const std::string input = i == 0 ? seed : mutator.Mutate(seed);
        ASSERT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    }
    int accepted = 0;
    for (int i = 0; i < kInputs; ++i) {
        nlohmann::json mutated = parsed;
        mutator.Mutate(mutated);
        const std::string input = mutated.dump();
        ASSERT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
        try {
            plat::toolkit::PackageReader::Read(input);
            ++accepted;
        } catch (const std::exception&) {
        }
    }
    EXPECT_GT(accepted, kInputs / 10) << "the mutations must still reach the object factory";
    // Deep nesting must not exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(deep.data()), deep.size());
}
