// Runs the package reader's fuzz target over a fixed set of mutations of the test package: byte flips,
// insertions, deletions, truncations and splices of JSON tokens, from a fixed seed so that every run checks
// the same inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/toolkit/PackageReader.h"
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

// Mutations that keep the JSON well-formed, so that inputs reach the schema and reference checks and, when
// accepted, the object factory: numbers pushed to extremes, strings swapped for other names and ids,
// members and entries dropped or duplicated.
void MutateJson(nlohmann::json& value, std::mt19937& rng, const std::vector<std::string>& names) {
    if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, static_cast<long>(rng() % value.size()));
        if (rng() % 6 == 0) {
            value.erase(it);
            return;
        }
        MutateJson(it.value(), rng, names);
    } else if (value.is_array() && !value.empty()) {
        const std::size_t i = rng() % value.size();
        switch (rng() % 6) {
            case 0: value.erase(value.begin() + static_cast<long>(i)); return;
            case 1: value.push_back(value[i]); return;
            default: MutateJson(value[i], rng, names); return;
        }
    } else if (value.is_number()) {
        static const double kValues[] = {0, -1, 1e9, -1e9, 0.5, 99999, 3, 1e-9};
        value = kValues[rng() % std::size(kValues)];
    } else if (value.is_string()) {
        value = names[rng() % names.size()];
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    }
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
    const nlohmann::json parsed = nlohmann::json::parse(seed);
    std::vector<std::string> names = {"", "ui://", "ui://tstpkg01cell1", "ui://TestPanel/Panel", "page", "b", "Enter"};
    for (const auto& item : parsed["items"]) {
        names.push_back(item["id"].get<std::string>());
        names.push_back(item["name"].get<std::string>());
    }
    int accepted = 0;
    for (int i = 0; i < kInputs; ++i) {
        nlohmann::json mutated = parsed;
        const int steps = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < steps; ++k) MutateJson(mutated, rng, names);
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
